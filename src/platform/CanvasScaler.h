#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

// Sits on the root of a user-interface tree: sizes the root to the screen and scales it so that a layout made
// for `referenceResolution` fits any screen, matching width (0) or height (1) or a blend of both.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution() const { return mReference; }
    void referenceResolution(Vec2 value) {
        mReference = value;
        Sleep(false);
    }
    float matchWidthOrHeight = 0.5f;
    // Fit the whole reference rectangle on the screen (the smaller of the two scales), ignoring the match.
    bool expand = false;
    // The scale applied on the last frame.
    float scaleFactor() const { return mScale; }
    // Applies the current screen size now (also done at the end of a frame in which the screen's size or the
    // root's rectangle changed). The match and expand are set before the scaler wakes.
    void Refresh();

  protected:
    void Awake() override { Refresh(); }
    void LateUpdate() override {
        Refresh();
        SleepUntilLayoutChanges();
    }

  private:
    // What the last fit was made for.
    struct Fit {
        int width = -1;
        int height = -1;
        Vec2 reference;
        float match = 0.0f;
        bool expand = false;
        bool operator==(const Fit&) const = default;
    };

    Vec2 mReference{1080.0f, 1920.0f};
    float mScale = 1.0f;
    Fit mFit;
    Vec2 mSize;
};

}  // namespace engine
