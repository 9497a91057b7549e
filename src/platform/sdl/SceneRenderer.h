#pragma once

#include <SDL.h>

#include "platform/DrawSurface.h"
#include "platform/SceneDrawer.h"

namespace engine {

class Scene;
class SpriteTextures;
class TextRenderer;

// Draws the scene on an SDL renderer: the scene drawer decides what goes where, this turns its pieces into
// textures copied to the output. World coordinates are output pixels with y up; SDL's y runs down, so every
// rectangle is flipped on the way out.
class SceneRenderer : private DrawSurface {
  public:
    SceneRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text)
        : mRenderer(renderer), mSprites(sprites), mText(text) {}

    // Draws the scene now on the whole output (`outputHeight` in pixels turns y the way SDL counts it).
    void Draw(const Scene& scene, int outputWidth, int outputHeight);
    // True when the scene would not look as it did at the last call (SceneDrawer::Changed).
    bool Changed(const Scene& scene) { return mDrawer.Changed(scene, *this); }
    // Draws the scene as the last Changed (or Draw) found it, without walking it again.
    void DrawRecorded(int outputWidth, int outputHeight);

  private:
    // DrawSurface
    bool DrawSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at,
                    Color tint) override;
    void Fill(Rect dst, const Placement& at, Color color) override;
    bool Set(const std::string& text, const TextStyle& style, SetText& out) override;
    void DrawText(const SetText& text, PictureRect src, Color color, Rect dst, const Placement& at) override;
    bool Opaque(const Sprite& sprite, PictureRect src) override;

    // Copies `src` of the texture into `dst` (a part of the placement's rectangle, in unmirrored world
    // space).
    void Piece(SDL_Texture* texture, const SDL_Rect& src, Rect dst, const Placement& at);

    SDL_Renderer* mRenderer;
    SpriteTextures& mSprites;
    TextRenderer& mText;
    SceneDrawer mDrawer;
    float mHeight = 0.0f;
};

}  // namespace engine
