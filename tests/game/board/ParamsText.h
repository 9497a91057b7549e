#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace testing_support {

// The game's own parameter file with some values replaced (by name, in the integer or the float tables), as
// text for GameWorld::UseParams.
inline std::string ParamsWith(const std::map<std::string, double>& values) {
    std::ifstream in(std::string(SNAKE_SOURCE_ASSETS_DIR) + "/GlobalParms/GlobalParms.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text.str());
    for (const char* table : {"intParmAssets", "floatParmAssets"}) {
        const bool ints = std::string(table) == "intParmAssets";
        for (auto& asset : root[table])
            for (auto& row : asset["listParms"]) {
                auto it = values.find(row["name"].get<std::string>());
                if (it == values.end()) continue;
                if (ints)
                    row["value"] = static_cast<int>(it->second);
                else
                    row["value"] = it->second;
            }
    }
    return root.dump();
}

}  // namespace testing_support
