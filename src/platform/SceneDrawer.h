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
// sliced, scrolled, filled and aspect-kept images, texts set at their size on screen, particles.
class SceneDrawer {
  public:
    void Draw(const Scene& scene, DrawSurface& surface);
    // True when the scene, drawn now, would not look as it did at the last call (true on the first): a
    // backend draws a still screen once and then leaves it. It draws nothing on `surface` but has it set the
    // texts, which are needed to know where they go.
    bool Changed(const Scene& scene, DrawSurface& surface);

  private:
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

    DrawSurface* mSurface = nullptr;
    // The world's view and the user interface's, and the one in force for the object being drawn.
    View mWorldView;
    View mGuiView;
    const View* mView = &mGuiView;
    const GameObject* mWorld = nullptr;
    // Alpha of the canvas groups above the object being drawn.
    float mAlpha = 1.0f;
    // Target graphics of pressed or switched-off buttons and the tint their button gives them this frame.
    std::vector<std::pair<const Image*, Color>> mTints;
    // What the last two calls of Changed were asked to draw, piece by piece.
    std::vector<uint32_t> mPieces;
    std::vector<uint32_t> mLastPieces;
    bool mLogged = false;
};

}  // namespace engine
