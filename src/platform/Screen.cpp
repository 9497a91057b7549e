#include "platform/Screen.h"

#include "platform/Scene.h"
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
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    ScreenState& s = State();
    if (width == s.width && height == s.height) return;
    s.width = width;
    s.height = height;
    // What fits itself to the screen looks again.
    Scene::Active().LayoutChanged();
}

}  // namespace engine
