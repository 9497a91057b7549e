#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text drawn inside its object's rectangle.
class Text : public Component {
  public:
    const std::string& text() const { return mText; }
    void text(std::string value) { mText = std::move(value); }
    Color color() const { return mColor; }
    void color(Color value) { mColor = value; }
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // An outline helps numbers read on busy backgrounds.
    bool outline = false;
    Color outlineColor = Color::Black();
    // Shrink the font until the text fits the rectangle.
    bool bestFit = false;

  private:
    std::string mText;
    Color mColor = Color::Black();
};

}  // namespace engine
