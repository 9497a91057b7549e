#pragma once

// The shipped parameters with no random food and no item waves, written to a file for a benchmark to play
// with: what they would put on the board would grow its snake out of the path it is given, or break bricks.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/data/GlobalParms.h"
#include "platform/Assets.h"

inline void WriteQuietParams(const std::filesystem::path& file) {
    nlohmann::json params = nlohmann::json::parse(std::ifstream(*engine::Assets::Resolve(GlobalParms::PATH)));
    for (auto& asset : params["intParmAssets"])
        for (auto& row : asset["listParms"])
            if (row["name"] == "randomFoodCount" || row["name"] == "ItemCount")
                row["value"] = 0;
            else if (row["name"] == "extraItemCount")
                row["value"] = 1000000;
    std::ofstream(file) << params.dump();
}
