/*
 * Keeps one shared record of keys, touches, pointer and wheel, which the backend calls write and
 * the game's queries read. State lasting one frame (fresh key presses, wheel turn, the activity
 * flag) builds up until EndFrame clears it, so EndFrame must run after the game has polled. Held
 * keys, the pointer and the dpi carry over.
 */
#include "platform/Input.h"

#include <array>

#include "platform/Statics.h"

namespace engine {

namespace {
struct InputState {
    std::array<bool, static_cast<size_t>(KeyCode::Count)> down{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{};
    std::vector<Touch> touches;
    float dpi = 0.0f;
    Vec2 pointer;
    Vec2 wheel;
    bool activity = false;
};

InputState& State() {
    static InputState state;
    // The reset assigns in place, so references to the state stay valid; the dpi drops to 0 too
    // and must be set again.
    ENGINE_REGISTER_STATIC_RESET([] { State() = InputState{}; });
    return state;
}

size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return key < KeyCode::Count && State().down[Index(key)];
}
bool Input::GetKey(KeyCode key) {
    return key < KeyCode::Count && State().held[Index(key)];
}
int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}
// The index is checked: one out of range throws std::out_of_range, and a negative one becomes a
// huge size_t and throws as well.
const Touch& Input::GetTouch(int index) {
    return State().touches.at(static_cast<size_t>(index));
}
const std::vector<Touch>& Input::touches() {
    return State().touches;
}

float Input::pixelsPerCentimetre() {
    float d = State().dpi;
    return d > 0.0f ? d / 2.54f : 160.0f / 2.54f;
}
float Input::dpi() {
    return State().dpi;
}
void Input::dpi(float value) {
    State().dpi = value;
}
Vec2 Input::pointerPosition() {
    return State().pointer;
}

Vec2 Input::wheel() {
    return State().wheel;
}

bool Input::activity() {
    return State().activity;
}

void Input::PressKey(KeyCode key) {
    if (key >= KeyCode::Count) return;
    InputState& s = State();
    s.down[Index(key)] = true;
    s.held[Index(key)] = true;
    s.activity = true;
}
void Input::ReleaseKey(KeyCode key) {
    if (key >= KeyCode::Count) return;
    InputState& s = State();
    // The down flag stays set, so a key pressed and released within one frame still answers
    // GetKeyDown once.
    s.held[Index(key)] = false;
    s.activity = true;
}
void Input::SetTouches(const std::vector<Touch>& touches) {
    InputState& s = State();
    // Fingers resting where they were (a window reports them every frame) are no news.
    bool news = touches.size() != s.touches.size();
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Stationary) news = true;
    if (news) s.activity = true;
    s.touches = touches;
    // With no touches left the pointer keeps its last position.
    if (!touches.empty()) s.pointer = touches.front().position;
}
void Input::SetPointer(Vec2 position) {
    State().pointer = position;
}
void Input::TurnWheel(Vec2 notches) {
    if (notches.x == 0.0f && notches.y == 0.0f) return;
    InputState& s = State();
    // Turns of +1 and -1 in one frame add up to 0, yet still count as activity.
    s.wheel = s.wheel + notches;
    s.activity = true;
}

void Input::EndFrame() {
    InputState& s = State();
    s.down.fill(false);
    s.wheel = {};
    // Touches that ended are gone next frame; the others rest until the backend reports movement.
    size_t kept = 0;
    for (auto& t : s.touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        // Packs survivors forward in their order; kept never passes the read position, so no
        // unread touch is overwritten. Ended, Moved, Began leaves two, both now Stationary.
        s.touches[kept++] = t;
    }
    s.touches.resize(kept);
    s.activity = false;
}

}  // namespace engine
