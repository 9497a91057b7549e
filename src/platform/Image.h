#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

struct Sprite;

// A picture filling its object's rectangle, tinted by `color`.
class Image : public Component {
  public:
    const Sprite* sprite() const { return mSprite; }
    void sprite(const Sprite* value) { mSprite = value; }
    Color color() const { return mColor; }
    void color(Color value) { mColor = value; }
    bool raycastTarget = true;
    // Keep the sprite's aspect inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    // Draw the sprite's nine-slice borders at their pixel size (panels, buttons).
    bool sliced = false;
    // Fraction of the picture shown, filled from the left (progress bars); 1 shows it all.
    float fillAmount = 1.0f;
    // How far the picture is scrolled inside the rectangle, in picture widths and heights; it wraps round, so
    // what leaves on one side comes back on the other.
    Vec2 textureOffset;

  private:
    const Sprite* mSprite = nullptr;
    Color mColor = Color::White();
};

}  // namespace engine
