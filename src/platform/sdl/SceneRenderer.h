#pragma once

#include <SDL.h>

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
class SpriteTextures;
class Text;
class TextRenderer;

// Draws the scene tree in order: parents before children, siblings in order, only objects active in the
// hierarchy. World coordinates are output pixels with y up; SDL's y runs down, so every rectangle is flipped
// on the way out.
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text)
        : mRenderer(renderer), mSprites(sprites), mText(text) {}

    // `outputHeight` in pixels turns y the way SDL counts it.
    void Draw(const Scene& scene, int outputHeight);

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
    void DrawScrolled(SDL_Texture* texture, const Sprite& sprite, Rect dst, Vec2 offset, float fill,
                      const Placement& at);
    void NoteButton(const Button& button);
    Color TintOf(const Image& image) const;
    void DrawImage(const GameObject& go, const Image& image);
    void DrawText(const GameObject& go, const Text& text);
    void DrawParticles(const GameObject& go, const ParticleEmitter& emitter);
    // Draws `src` of the texture into `dst` (a part of the placement's rectangle, in unmirrored world space).
    void Piece(SDL_Texture* texture, const SDL_Rect& src, Rect dst, const Placement& at);

    SDL_Renderer* mRenderer;
    SpriteTextures& mSprites;
    TextRenderer& mText;
    float mHeight = 0.0f;
    // The world's view and the user interface's, and the one in force for the object being drawn.
    View mWorldView;
    View mGuiView;
    const View* mView = &mGuiView;
    const GameObject* mWorld = nullptr;
    // Alpha of the canvas groups above the object being drawn.
    float mAlpha = 1.0f;
    // Target graphics of pressed or switched-off buttons and the tint their button gives them this frame.
    std::vector<std::pair<const Image*, Color>> mTints;
};

}  // namespace engine
