#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace QxTool {

// Helpers for the user interface's widgets.
class QxUITools {
  public:
    // Sets the text when the widget exists.
    static void SetText(engine::Text* text, const std::string& str);
    // A button that can be pressed tints under the finger and shows its picture as drawn; one that cannot
    // shows no press and a grey picture.
    static void SetButtonColor(engine::Button* button, bool canClick);
    // Scrolls `scroll` at once so that `target` comes to the view's position, along the axes that scroll.
    // The content is laid out first, so a list built this frame is measured where it will stand.
    static void SetToCenter(engine::ScrollRect* scroll, const engine::GameObject* target);
};

}  // namespace QxTool
