#include "platform/headless/ScriptedInput.h"

#include <charconv>
#include <sstream>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PointerInput.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace engine {

namespace {
bool ParseFrame(const std::string& text, int& frame) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), frame);
    return ec == std::errc() && p == text.data() + text.size() && frame >= 1 &&
           frame <= ScriptedInput::kMaxFrame;
}
}  // namespace

bool ScriptedInput::Parse(const std::string& script, std::string& error) {
    std::istringstream in(script);
    std::string token;
    while (in >> token) {
        size_t colon = token.find(':');
        if (colon == std::string::npos) {
            error = "input token \"" + token + "\" is not FRAME:ACTION";
            return false;
        }
        int frame = 0;
        if (!ParseFrame(token.substr(0, colon), frame)) {
            error = "input token \"" + token + "\" has no frame number from 1 to " +
                    std::to_string(kMaxFrame) + " before ':'";
            return false;
        }
        std::string action = token.substr(colon + 1);
        Action a;
        if (action == "W" || action == "A" || action == "S" || action == "D" || action == "ESC") {
            a.kind = Action::Kind::Key;
            a.key = action == "W"   ? KeyCode::W
                    : action == "A" ? KeyCode::A
                    : action == "S" ? KeyCode::S
                    : action == "D" ? KeyCode::D
                                    : KeyCode::Escape;
            mActions.emplace(frame, a);
        } else if (action.rfind("SWIPE_", 0) == 0) {
            Vec2 dir;
            if (action == "SWIPE_L")
                dir = {-1, 0};
            else if (action == "SWIPE_R")
                dir = {1, 0};
            else if (action == "SWIPE_U")
                dir = {0, 1};
            else if (action == "SWIPE_D")
                dir = {0, -1};
            else {
                error = "input token \"" + token + "\": unknown swipe (SWIPE_L, SWIPE_R, SWIPE_U or SWIPE_D)";
                return false;
            }
            // Positions are worked out when applied, from the screen size and density of that moment.
            for (int step = 0; step <= 4; ++step) {
                Action t;
                t.kind = Action::Kind::Touch;
                t.phase = step == 0 ? TouchPhase::Began : step == 4 ? TouchPhase::Ended : TouchPhase::Moved;
                t.direction = dir;
                t.steps = step < 4 ? step : 3;
                mActions.emplace(frame + step, t);
            }
        } else if (action.rfind("TAP:", 0) == 0 && action.size() > 4) {
            a.kind = Action::Kind::Tap;
            a.target = action.substr(4);
            mActions.emplace(frame, a);
        } else {
            error = "input token \"" + token +
                    "\": unknown action (W A S D ESC SWIPE_L SWIPE_R SWIPE_U SWIPE_D TAP:NAME)";
            return false;
        }
    }
    return true;
}

int ScriptedInput::lastFrame() const {
    return mActions.empty() ? 0 : mActions.rbegin()->first;
}

void ScriptedInput::Apply(int frame, Scene& scene) {
    for (KeyCode k : mHeld)
        Input::ReleaseKey(k);
    mHeld.clear();
    auto [begin, end] = mActions.equal_range(frame);
    for (auto it = begin; it != end; ++it) {
        const Action& a = it->second;
        switch (a.kind) {
            case Action::Kind::Key:
                Input::PressKey(a.key);
                mHeld.push_back(a.key);
                break;
            case Action::Kind::Touch: {
                const float step = Input::pixelsPerCentimetre() * 1.25f;
                Vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
                Touch t;
                t.fingerId = 0;
                t.phase = a.phase;
                t.position = centre + a.direction * (step * static_cast<float>(a.steps));
                t.deltaPosition = a.phase == TouchPhase::Moved ? a.direction * step : Vec2{};
                Input::SetTouches({t});
                break;
            }
            case Action::Kind::Tap: {
                GameObject* go = scene.Find(a.target);
                Button* button = go ? go->GetComponent<Button>() : nullptr;
                // As a finger would: a button under another piece (a full-screen ad) is out of reach.
                if (button && button->isActiveAndEnabled() && !PointerInput::Reachable(scene, *button)) {
                    Log::Warning("input script: the button " + a.target + " is covered at frame " +
                                 std::to_string(frame) + ": no finger could tap it");
                    mMissedTaps.push_back(a.target);
                } else if (!button || !button->Click()) {
                    Log::Warning("input script: no active button named " + a.target + " at frame " +
                                 std::to_string(frame));
                    mMissedTaps.push_back(a.target);
                }
                break;
            }
        }
    }
}

}  // namespace engine
