/*
 * Turns a text script into actions keyed by frame number, then feeds them to Input and to buttons
 * as the frames come. Parse fills a multimap, in which one swipe becomes five touch entries on
 * consecutive frames. Apply first releases the keys its previous call pressed, then plays the
 * entries of the given frame in the order they were parsed. Object names are looked up only when
 * their frame comes, and targets that could not be used are collected in mMissedTaps. An action
 * whose frame is skipped by the caller is not played later.
 */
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
// The key a key token presses, or None.
KeyCode KeyOf(const std::string& action) {
    struct Name {
        const char* token;
        KeyCode key;
    };
    static constexpr Name kKeys[] = {{"W", KeyCode::W},          {"A", KeyCode::A},
                                     {"S", KeyCode::S},          {"D", KeyCode::D},
                                     {"UP", KeyCode::Up},        {"DOWN", KeyCode::Down},
                                     {"LEFT", KeyCode::Left},    {"RIGHT", KeyCode::Right},
                                     {"ENTER", KeyCode::Return}, {"ESC", KeyCode::Escape}};
    // The match is exact and case-sensitive: "w" is no key and goes on to the other action forms
    // in Parse.
    for (const Name& n : kKeys)
        if (action == n.token) return n.key;
    return KeyCode::None;
}

bool ParseFrame(const std::string& text, int& frame) {
    // from_chars skips no blanks and reports overflow through ec. The test on p demands that the
    // whole text was used, so "12x" fails, as does an empty text.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), frame);
    return ec == std::errc() && p == text.data() + text.size() && frame >= 1 &&
           frame <= ScriptedInput::kMaxFrame;
}
}  // namespace

// Actions are added to those already held. On failure the tokens before the bad one stay in
// mActions.
bool ScriptedInput::Parse(const std::string& script, std::string& error) {
    std::istringstream in(script);
    std::string token;
    while (in >> token) {
        // Only the first colon splits the token, so "30:TAP:Play" leaves "TAP:Play" as the action.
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
        if (const KeyCode key = KeyOf(action); key != KeyCode::None) {
            a.kind = Action::Kind::Key;
            a.key = key;
            mActions.emplace(frame, a);
        } else if (action.rfind("WHEEL_", 0) == 0) {
            // Without a second colon this is npos, and the substr below then takes the whole
            // action as the way to turn.
            const size_t named = action.find(':');
            const std::string way = action.substr(0, named);
            if (way != "WHEEL_U" && way != "WHEEL_D") {
                error = "input token \"" + token + "\": unknown wheel turn (WHEEL_U or WHEEL_D)";
                return false;
            }
            if (named != std::string::npos && named + 1 == action.size()) {
                error = "input token \"" + token + "\": no object name after the wheel turn";
                return false;
            }
            a.kind = Action::Kind::Wheel;
            a.notches = way == "WHEEL_U" ? 1.0f : -1.0f;
            if (named != std::string::npos) a.target = action.substr(named + 1);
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
                // SWIPE_R on frame 10 gives Began on 10 with 0 steps, Moved on 11, 12 and 13 with
                // 1, 2 and 3 steps, and Ended on 14.
                Action t;
                t.kind = Action::Kind::Touch;
                t.phase = step == 0 ? TouchPhase::Began : step == 4 ? TouchPhase::Ended : TouchPhase::Moved;
                t.direction = dir;
                // The lift stays at 3 steps, where the last movement left the finger.
                t.steps = step < 4 ? step : 3;
                mActions.emplace(frame + step, t);
            }
        } else if (action.rfind("TAP:", 0) == 0 && action.size() > 4) {
            // A bare "TAP:" fails the size test above and is reported as an unknown action.
            a.kind = Action::Kind::Tap;
            a.target = action.substr(4);
            mActions.emplace(frame, a);
        } else {
            error =
                "input token \"" + token +
                "\": unknown action (W A S D UP DOWN LEFT RIGHT ENTER ESC SWIPE_L SWIPE_R SWIPE_U SWIPE_D "
                "TAP:NAME WHEEL_U WHEEL_D)";
            return false;
        }
    }
    return true;
}

int ScriptedInput::lastFrame() const {
    // The map is sorted, so its last key is the highest frame. The tail of a swipe counts:
    // "10:SWIPE_L" alone gives 14.
    return mActions.empty() ? 0 : mActions.rbegin()->first;
}

void ScriptedInput::Apply(int frame, Scene& scene) {
    // A scripted key is down from one Apply to the next. Releasing comes before pressing, so a key
    // named on two frames in a row is pressed anew.
    for (KeyCode k : mHeld)
        Input::ReleaseKey(k);
    mHeld.clear();
    // equal_range gives the entries of one frame in the order they were inserted.
    auto [begin, end] = mActions.equal_range(frame);
    for (auto it = begin; it != end; ++it) {
        const Action& a = it->second;
        switch (a.kind) {
            case Action::Kind::Key:
                Input::PressKey(a.key);
                mHeld.push_back(a.key);
                break;
            case Action::Kind::Touch: {
                // At 40 pixels per centimetre a step is 50 pixels, so the finger ends 150 pixels
                // from the centre.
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
            case Action::Kind::Wheel: {
                Vec2 at{Screen::width() * 0.5f, Screen::height() * 0.5f};
                if (!a.target.empty()) {
                    GameObject* go = scene.Find(a.target);
                    if (!go) {
                        Log::Warning("input script: no active object named " + a.target + " at frame " +
                                     std::to_string(frame) + " to turn the wheel over");
                        // Wheel targets that are not found share the list of missed taps.
                        mMissedTaps.push_back(a.target);
                        break;
                    }
                    at = go->worldRect().center();
                }
                Input::SetPointer(at);
                Input::TurnWheel({0.0f, a.notches});
                break;
            }
            case Action::Kind::Tap: {
                // A missing object, an object without a Button and a click that is refused all end
                // in the second warning. Only an active button is tested for being covered, so
                // that the first warning names the true cause.
                GameObject* go = scene.Find(a.target);
                Button* button = go ? go->GetComponent<Button>() : nullptr;
                // As a finger would: a button under another piece (a full-screen ad) or scrolled out of its
                // list's view is out of reach.
                if (button && button->isActiveAndEnabled() && !PointerInput::Reachable(scene, *button)) {
                    Log::Warning(
                        "input script: the button " + a.target + " is covered at frame " +
                        std::to_string(frame) +
                        " (by another piece, or scrolled out of its list's view): no finger could tap it");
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
