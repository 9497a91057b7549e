#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/RectTransform.h"

namespace engine {

class Button;
class GameObject;
class Image;
class ParticleEmitter;
class Scene;
struct Sprite;
class Text;

// Draws the scene tree on the page's canvas in order: parents before children, siblings in order, only
// objects active in the hierarchy, as the window backend does. Each picture is painted once and handed to the
// page as an image; texts are set by the canvas's own text drawing. World coordinates are canvas pixels with
// y up; the canvas counts y down, so every rectangle is flipped on the way out.
class WebRenderer {
  public:
    WebRenderer() = default;
    ~WebRenderer();
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    void Draw(const Scene& scene, int canvasHeight);
    size_t sprites() const { return mSprites.size(); }

  private:
    // Where an object draws: its world rectangle (sizes made positive, mirroring kept as flips), turned by
    // `angle` degrees counter-clockwise about `pivot`.
    struct Placement {
        Rect rect;
        bool flipX = false;
        bool flipY = false;
        Vec2 pivot;
        float angle = 0.0f;
    };
    // A part of a picture, in its pixels (rows from the top).
    struct Source {
        float x = 0, y = 0, w = 0, h = 0;
    };
    struct Uploaded {
        uint64_t serial = 0;
        int width = 0;
        int height = 0;
        int id = 0;
        int64_t lastUsed = 0;
    };

    // How what is drawn now is seen: the world through the camera (moved, turned and zoomed about the
    // camera's point), the user interface moved and turned by its share of a shake. Identity when nothing
    // moves.
    struct View {
        Vec2 centre;
        Vec2 shift;
        float turn = 0.0f;  // degrees, counter-clockwise
        float zoom = 1.0f;
        bool identity() const { return shift == Vec2{} && turn == 0.0f && zoom == 1.0f; }
        Vec2 Map(Vec2 point) const;
        void Apply(Placement& p) const;
    };

    static Placement PlacementOf(const GameObject& go);
    // The object's placement as the current view shows it.
    Placement Place(const GameObject& go) const;
    void Visit(const GameObject& go);
    void DrawScrolled(int id, const Sprite& sprite, Rect dst, Vec2 offset, float fill, const Placement& at,
                      Color c);
    void NoteButton(const Button& button);
    Color TintOf(const Image& image) const;
    void DrawImage(const GameObject& go, const Image& image);
    void DrawText(const GameObject& go, const Text& text);
    void DrawParticles(const GameObject& go, const ParticleEmitter& emitter);
    // Draws `src` of image `id` (0: a flat colour) into `dst`, a part of the placement's rectangle in
    // unmirrored world space.
    void Piece(int id, Source src, Rect dst, const Placement& at, Color c);
    int SpriteId(const Sprite& sprite);
    void ForgetIdle();

    float mHeight = 0.0f;
    int64_t mFrame = 0;
    // The world's view and the user interface's, and the one in force for the object being drawn.
    View mWorldView;
    View mGuiView;
    const View* mView = &mGuiView;
    const GameObject* mWorld = nullptr;
    // Alpha of the canvas groups above the object being drawn.
    float mAlpha = 1.0f;
    std::unordered_map<const Sprite*, Uploaded> mSprites;
    std::vector<uint8_t> mRgba;
    // Target graphics of pressed or switched-off buttons and the tint their button gives them this frame.
    std::vector<std::pair<const Image*, Color>> mTints;
};

}  // namespace engine
