#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// The order of the source folders as src/layers.txt writes it: each folder and the folders it may include.
struct LayerOrder {
    std::vector<std::string> folders;  // bottom up
    std::map<std::string, std::set<std::string>> allowed;
    std::vector<std::string> errors;  // lines of the file that break its own rules
};
LayerOrder ReadLayerOrder(const std::filesystem::path& file);

// Every include line under `srcRoot` that names a header of another folder than the order allows, one message
// a line: "board/Brick.cpp:12: includes "flow/FxManager.h": board may not include flow (src/layers.txt)".
// Files of a folder that the order does not name are reported too, and so are SDL's and Emscripten's headers
// included anywhere but in their backend: "board/Brick.cpp:3: includes <SDL.h>: only platform/sdl may include
// SDL's headers".
std::vector<std::string> IncludesAgainstOrder(const std::filesystem::path& srcRoot, const LayerOrder& order);

}  // namespace testing_support
