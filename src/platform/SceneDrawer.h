#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/DrawSurface.h"

namespace engine {

class Button;
class GameObject;
class Image;
class ParticleEmitter;
class Scene;
class Text;

// Draws the scene tree in order on a backend's surface: parents before children, siblings in order, only
// objects active in the hierarchy. It decides everything but the drawing itself, the same for every backend:
// the camera's view of the world and the interface's share of a shake, canvas-group fades, button tints,
// sliced, scrolled, filled and aspect-kept images, texts set at their size on screen, particles, and the
// clipping of rectangle masks (pieces are cut to them here, so every backend draws them clipped).
class SceneDrawer {
  public:
    // One piece of a frame, as the drawer asks a surface for it.
    struct Piece {
        enum class Kind : uint8_t { Sprite, Fill, Text };
        Kind kind = Kind::Fill;
        const Sprite* sprite = nullptr;
        // The picture as it was when written down: a repainted or resized sprite makes another piece.
        uint64_t serial = 0;
        int width = 0;
        int height = 0;
        PictureRect src;
        SetText text;
        Rect dst;
        Placement at;
        Color color;
        bool operator==(const Piece&) const = default;
    };

    // Writes down the pieces the scene would be drawn with now (nothing is drawn on `surface`, which only
    // sets the texts: they are needed to know where they go) and answers whether they differ from the last
    // call's (true on the first): a backend draws a still screen once and then leaves it.
    bool Changed(const Scene& scene, DrawSurface& surface);
    // Whether a piece of what the last Changed wrote down covers the whole `width` x `height` output with
    // opaque pixels; `from` is then the last such piece (what lies under it would not show), else 0.
    bool Covered(DrawSurface& surface, float width, float height, size_t& from) const;
    // Draws what the last Changed wrote down from piece `from` on, without walking the scene again.
    void DrawRecorded(DrawSurface& surface, size_t from = 0) const;

  private:
    // Walks the scene and asks `surface` for every piece in order.
    void Draw(const Scene& scene, DrawSurface& surface);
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
    void NoteButton(const Button& button);
    Color TintOf(const Image& image) const;
    void DrawImage(const GameObject& go, const Image& image);
    void DrawScrolled(const Sprite& sprite, Rect dst, Vec2 offset, float fill, const Placement& at, Color c);
    void DrawText(const GameObject& go, const Text& text);
    void DrawParticles(const GameObject& go, const ParticleEmitter& emitter);
    // Every piece goes to the surface through these, cut to the mask in force; a piece cut away entirely is
    // not asked for (and does not stop the pieces after it).
    bool EmitSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at, Color c);
    void EmitFill(Rect dst, const Placement& at, Color c);
    void EmitText(const SetText& text, Rect dst, const Placement& at, Color c);
    bool Clip(PictureRect& src, Rect& dst, const Placement& at) const;

    DrawSurface* mSurface = nullptr;
    // The world's view and the user interface's, and the one in force for the object being drawn.
    View mWorldView;
    View mGuiView;
    const View* mView = &mGuiView;
    const GameObject* mWorld = nullptr;
    // Alpha of the canvas groups above the object being drawn.
    float mAlpha = 1.0f;
    // The rectangle of the rectangle masks above the object being drawn (their overlap), when there is one.
    Rect mClip;
    bool mClipped = false;
    // Target graphics of pressed or switched-off buttons and the tint their button gives them this frame.
    std::vector<std::pair<const Image*, Color>> mTints;
    // What the last two calls of Changed were asked to draw, piece by piece.
    std::vector<Piece> mPieces;
    std::vector<Piece> mLastPieces;
    bool mLogged = false;
};

}  // namespace engine
