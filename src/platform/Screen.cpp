#include "platform/Screen.h"

#include "platform/Statics.h"

namespace engine {

namespace {
struct ScreenState {
    // A portrait phone screen until a backend says otherwise.
    int width = 1080;
    int height = 1920;
};
ScreenState& State() {
    static ScreenState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = ScreenState{}; });
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
void Screen::SetSize(int width, int height) {
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}

}  // namespace engine
