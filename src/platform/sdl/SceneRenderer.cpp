#include "platform/sdl/SceneRenderer.h"

#include <cmath>

#include "platform/Sprite.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextRenderer.h"

namespace engine {

namespace {
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Rect Pixels(const PictureRect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
}
}  // namespace

void SceneRenderer::Draw(const Scene& scene, int outputWidth, int outputHeight) {
    mDrawer.Changed(scene, *this);
    DrawRecorded(outputWidth, outputHeight);
}

void SceneRenderer::DrawRecorded(int outputWidth, int outputHeight) {
    mHeight = static_cast<float>(outputHeight);
    // Under a picture that fills the screen nothing shows: neither what was drawn before it nor the black.
    size_t from = 0;
    if (!mDrawer.Covered(*this, static_cast<float>(outputWidth), mHeight, from)) {
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
    }
    mDrawer.DrawRecorded(*this, from);
    mSprites.EndFrame();
    mText.EndFrame();
}

void SceneRenderer::Piece(SDL_Texture* texture, const SDL_Rect& src, Rect dst, const Placement& at) {
    if (dst.width <= 0.0f || dst.height <= 0.0f || src.w <= 0 || src.h <= 0) return;
    if (at.flipX) dst.x = at.rect.x + (at.rect.xMax() - dst.xMax());
    if (at.flipY) dst.y = at.rect.y + (at.rect.yMax() - dst.yMax());
    const SDL_FRect out{dst.x, mHeight - dst.yMax(), dst.width, dst.height};
    if (at.angle == 0.0f && !at.flipX && !at.flipY) {
        SDL_RenderCopyF(mRenderer, texture, &src, &out);
        return;
    }
    // SDL turns clockwise on a y-down screen about a point given from the piece's top left corner.
    const SDL_FPoint centre{at.pivot.x - dst.x, dst.yMax() - at.pivot.y};
    const int flip = (at.flipX ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(mRenderer, texture, &src, &out, -static_cast<double>(at.angle), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SceneRenderer::DrawSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at,
                               Color tint) {
    SDL_Rect from = Pixels(src);
    bool opaque = false;
    SDL_Texture* tex = mSprites.Get(sprite, from, opaque);
    if (!tex) return false;
    const bool upright = at.angle == 0.0f && !at.flipX && !at.flipY;
    SDL_Color mod{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    if (upright) {
        // A large stretched or a tinted piece is drawn from a copy made at its size and in its colours,
        // pixel for pixel and without a tint. The copy covers the very pixels the picture would: SDL's
        // software renderer cuts a piece's position and size down to whole pixels each on its own.
        const float top = mHeight - dst.yMax();
        const int x = static_cast<int>(dst.x);
        const int y = static_cast<int>(top);
        const int w = static_cast<int>(dst.width);
        const int h = static_cast<int>(dst.height);
        if (SDL_Texture* prepared = mSprites.Prepared(sprite, tex, from, w, h, mod)) {
            tex = prepared;
            from = {0, 0, w, h};
            dst = {static_cast<float>(x), mHeight - static_cast<float>(y + h), static_cast<float>(w),
                   static_cast<float>(h)};
            mod = {255, 255, 255, 255};
        }
    }
    // A part of a picture without see-through pixels, not faded and not turned or mirrored (those leave
    // see-through corners), is copied as it is: in software that is several times faster than blending it.
    const bool plain = opaque && tint.a >= 1.0f && upright;
    SDL_SetTextureBlendMode(tex, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex, mod.a);
    Piece(tex, from, dst, at);
    return true;
}

void SceneRenderer::Fill(Rect dst, const Placement& at, Color color) {
    if (at.angle == 0.0f) {
        // A flat rectangle that is not turned needs no texture (mirroring changes nothing of it).
        if (at.flipX) dst.x = at.rect.x + (at.rect.xMax() - dst.xMax());
        SDL_SetRenderDrawColor(mRenderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        const SDL_FRect out{dst.x, mHeight - dst.yMax(), dst.width, dst.height};
        SDL_RenderFillRectF(mRenderer, &out);
        return;
    }
    SDL_Texture* white = mSprites.White();
    if (!white) return;
    SDL_SetTextureColorMod(white, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(white, Byte(color.a));
    Piece(white, {0, 0, 1, 1}, dst, at);
}

bool SceneRenderer::Opaque(const Sprite& sprite, PictureRect src) {
    bool opaque = false;
    mSprites.Get(sprite, Pixels(src), opaque);
    return opaque;
}

bool SceneRenderer::Set(const std::string& text, const TextStyle& style, SetText& out) {
    const TextImage* img = mText.Get(text, style);
    if (!img) return false;
    out.width = img->width;
    out.height = img->height;
    out.pad = img->pad;
    out.picture = img;
    return true;
}

void SceneRenderer::DrawText(const SetText& text, PictureRect src, Color color, Rect dst,
                             const Placement& at) {
    const auto* img = static_cast<const TextImage*>(text.picture);
    if (img->baked)
        SDL_SetTextureColorMod(img->texture, 255, 255, 255);
    else
        SDL_SetTextureColorMod(img->texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(img->texture, Byte(color.a));
    Piece(img->texture, Pixels(src), dst, at);
}

}  // namespace engine
