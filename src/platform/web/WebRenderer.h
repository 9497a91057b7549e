#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/DrawSurface.h"
#include "platform/SceneDrawer.h"

namespace engine {

class Scene;

// Draws the scene on the page's canvas: the scene drawer decides what goes where, as it does for the window;
// this hands its pieces to the page. Each picture is painted once and handed to the page as an image; texts
// are set by the canvas's own text drawing. World coordinates are canvas pixels with y up; the canvas counts
// y down, so every rectangle is flipped on the way out.
class WebRenderer : private DrawSurface {
  public:
    WebRenderer() = default;
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // True when the scene would not look as it did at the last call (SceneDrawer::Changed).
    bool Changed(const Scene& scene) { return mDrawer.Changed(scene, *this); }
    // Draws the scene as the last Changed found it, without walking it again.
    void DrawRecorded(int canvasHeight);
    size_t sprites() const { return mSprites.size(); }
    // Paints `sprite` and hands it to the page now, before any frame needs it, and keeps it while it stays
    // registered (the game shows it again sooner or later, and painting it then would stall that frame).
    void Prepare(const Sprite& sprite);

  private:
    struct Uploaded {
        uint64_t serial = 0;
        int width = 0;
        int height = 0;
        int id = 0;
        int64_t lastUsed = 0;
        bool kept = false;
    };

    // DrawSurface
    bool DrawSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at,
                    Color tint) override;
    void Fill(Rect dst, const Placement& at, Color color) override;
    bool Set(const std::string& text, const TextStyle& style, SetText& out) override;
    void DrawText(const SetText& text, PictureRect src, Color color, Rect dst, const Placement& at) override;

    // Draws `src` of image `id` (0: a flat colour) into `dst`, a part of the placement's rectangle in
    // unmirrored world space.
    void Piece(int id, PictureRect src, Rect dst, const Placement& at, Color c);
    int SpriteId(const Sprite& sprite);
    void ForgetIdle();

    SceneDrawer mDrawer;
    float mHeight = 0.0f;
    int64_t mFrame = 0;
    std::unordered_map<const Sprite*, Uploaded> mSprites;
    std::vector<uint8_t> mRgba;
};

}  // namespace engine
