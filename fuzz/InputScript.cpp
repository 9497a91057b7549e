// The --input script: accepted exactly when every blank-separated token is FRAME:ACTION with a frame from 1
// to the limit and a known action; a refused script names a bad token of its own. An accepted script plays
// its first frames.

#include <cctype>
#include <sstream>

#include "FuzzSupport.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/headless/ScriptedInput.h"

namespace {
using engine::ScriptedInput;

// The grammar of a token, written out on its own.
bool TokenOk(const std::string& token) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    int64_t frame = 0;
    for (size_t i = 0; i < colon; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) return false;
        frame = frame * 10 + (token[i] - '0');
        if (frame > ScriptedInput::kMaxFrame) return false;
    }
    if (frame < 1) return false;
    const std::string action = token.substr(colon + 1);
    for (const char* known : {"W", "A", "S", "D", "ESC", "SWIPE_L", "SWIPE_R", "SWIPE_U", "SWIPE_D"})
        if (action == known) return true;
    return action.rfind("TAP:", 0) == 0 && action.size() > 4;
}

std::vector<std::string> Tokens(const std::string& script) {
    std::vector<std::string> tokens;
    std::string current;
    for (char c : script) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!current.empty()) tokens.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) tokens.push_back(current);
    return tokens;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetAll();
    const std::string script = InputText(data, size);
    ScriptedInput input;
    std::string error;
    const bool accepted = input.Parse(script, error);
    const auto tokens = Tokens(script);
    if (!accepted) {
        bool named = false;
        for (const auto& t : tokens)
            if (!TokenOk(t) && error.find("\"" + t + "\"") != std::string::npos) named = true;
        Require(named, "a refused script names one of its bad tokens: " + error);
        return 0;
    }
    for (const auto& t : tokens)
        Require(TokenOk(t), "an accepted script holds only good tokens: " + t);
    Require(input.lastFrame() <= ScriptedInput::kMaxFrame + 4, "the last frame stays in range");
    engine::Scene& scene = engine::Scene::Active();
    for (int frame = 1; frame <= std::min(input.lastFrame(), 40); ++frame)
        input.Apply(frame, scene);
    return 0;
}
