#pragma once

#include "platform/Math.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

// How a text is to be set: sizes in pixels.
struct TextStyle {
    int pixelSize = 40;
    bool bold = false;
    bool outline = false;
    Color color = Color::White();
    Color outlineColor = Color::Black();
    // Lines wrap at this width; 0 keeps each line whole.
    int wrapWidth = 0;
    // With bestFit, the size shrinks until the text fits the wrap width and this height.
    int boxHeight = 0;
    bool bestFit = false;
    TextAlign align = TextAlign::Centre;
};

}  // namespace engine
