#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace testing_support {

// The game's own ad settings with the members of `patch` merged in (a JSON merge patch: objects merge,
// everything else replaces, null removes), as text for a settings file.
inline std::string AdSettingsWith(const nlohmann::json& patch) {
    std::ifstream in(std::string(SNAKE_SOURCE_ASSETS_DIR) + "/Config/Ads.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json root = nlohmann::json::parse(text.str());
    root.merge_patch(patch);
    return root.dump();
}

}  // namespace testing_support
