#include "platform/sdl/SpriteTextures.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Log.h"
#include "platform/Sprite.h"

namespace engine {

namespace {
// Textures unused for this many frames (about ten seconds) are let go.
constexpr int64_t kIdleFrames = 600;
// Pieces smaller than this (in pixels drawn) are stretched as they are drawn: cheap enough.
constexpr int64_t kStretchedFrom = 128 * 128;
}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : mEntries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, piece] : mStretched)
        if (piece.texture) SDL_DestroyTexture(piece.texture);
    if (mWhite) SDL_DestroyTexture(mWhite);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, bool* opaque) {
    auto it = mEntries.find(&sprite);
    if (it != mEntries.end()) {
        Entry& e = it->second;
        if (e.serial == sprite.serial && e.width == sprite.width && e.height == sprite.height) {
            e.lastUsed = mFrame;
            if (opaque) *opaque = e.opaque;
            return e.texture;
        }
        // Another picture now lives where the old one did.
        if (e.texture) SDL_DestroyTexture(e.texture);
        mEntries.erase(it);
    }
    Entry e;
    e.serial = sprite.serial;
    e.width = sprite.width;
    e.height = sprite.height;
    e.lastUsed = mFrame;
    e.texture = Make(sprite, e.opaque);
    mEntries.emplace(&sprite, e);
    if (opaque) *opaque = e.opaque;
    return e.texture;
}

SDL_Texture* SpriteTextures::Make(const Sprite& sprite, bool& opaque) {
    if (sprite.width <= 0 || sprite.height <= 0) {
        Log::Error("sprite " + sprite.name + " has no pixels to draw (" + std::to_string(sprite.width) + "x" +
                   std::to_string(sprite.height) + ")");
        return nullptr;
    }
    PixelCanvas canvas(sprite.width, sprite.height);
    if (sprite.paint) sprite.paint(canvas);
    if (canvas.width != sprite.width || canvas.height != sprite.height ||
        canvas.pixels.size() != static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height)) {
        Log::Error("sprite " + sprite.name + ": its painter changed the canvas size");
        return nullptr;
    }
    BleedIntoClear(canvas);
    opaque = std::all_of(canvas.pixels.begin(), canvas.pixels.end(),
                         [](uint32_t p) { return (p >> 24) == 0xffu; });
    SDL_Texture* tex = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         sprite.width, sprite.height);
    if (!tex || SDL_UpdateTexture(tex, nullptr, canvas.pixels.data(), sprite.width * 4) != 0) {
        Log::Error("cannot make a texture for sprite " + sprite.name + ": " + SDL_GetError());
        if (tex) SDL_DestroyTexture(tex);
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

size_t SpriteTextures::PieceHash::operator()(const PieceKey& k) const {
    size_t h = std::hash<const void*>()(k.sprite) ^ std::hash<uint64_t>()(k.serial);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

SDL_Texture* SpriteTextures::Stretched(const Sprite& sprite, SDL_Texture* texture, const SDL_Rect& from,
                                       int width, int height) {
    if (width <= 0 || height <= 0 || (width == from.w && height == from.h)) return nullptr;
    if (static_cast<int64_t>(width) * height < kStretchedFrom) return nullptr;
    StretchedPiece& piece =
        mStretched[PieceKey{&sprite, sprite.serial, from.x, from.y, from.w, from.h, width, height}];
    if (!piece.texture) {
        piece.streak = piece.lastUsed == mFrame - 1 ? piece.streak + 1
                       : piece.lastUsed == mFrame   ? piece.streak
                                                    : 1;
        if (piece.streak >= 2) piece.texture = MakeStretched(texture, from, width, height);
    }
    piece.lastUsed = mFrame;
    return piece.texture;
}

SDL_Texture* SpriteTextures::MakeStretched(SDL_Texture* texture, const SDL_Rect& from, int width,
                                           int height) {
    SDL_Texture* out =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!out) return nullptr;
    // The picture's own pixels, alpha included, stretched as a drawing would stretch them.
    SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    bool ok =
        SDL_SetRenderTarget(mRenderer, out) == 0 && SDL_RenderCopy(mRenderer, texture, &from, nullptr) == 0;
    SDL_SetRenderTarget(mRenderer, target);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    if (!ok) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}

SDL_Texture* SpriteTextures::White() {
    if (mWhite) return mWhite;
    mWhite = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!mWhite) return nullptr;
    const uint32_t white = 0xffffffffu;
    SDL_UpdateTexture(mWhite, nullptr, &white, 4);
    SDL_SetTextureBlendMode(mWhite, SDL_BLENDMODE_BLEND);
    return mWhite;
}

void SpriteTextures::EndFrame() {
    ++mFrame;
    if (mFrame % kIdleFrames != 0) return;
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (mFrame - it->second.lastUsed > kIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = mStretched.begin(); it != mStretched.end();) {
        if (mFrame - it->second.lastUsed > kIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = mStretched.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
