#include "platform/sdl/SpriteTextures.h"

#include <vector>

#include "platform/Log.h"
#include "platform/Sprite.h"

namespace engine {

namespace {
// Textures unused for this many frames (about ten seconds) are let go.
constexpr int64_t kIdleFrames = 600;
}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : mEntries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (mWhite) SDL_DestroyTexture(mWhite);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite) {
    auto it = mEntries.find(&sprite);
    if (it != mEntries.end()) {
        Entry& e = it->second;
        if (e.serial == sprite.serial && e.width == sprite.width && e.height == sprite.height) {
            e.lastUsed = mFrame;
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
    e.texture = Make(sprite);
    mEntries.emplace(&sprite, e);
    return e.texture;
}

SDL_Texture* SpriteTextures::Make(const Sprite& sprite) {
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
}

}  // namespace engine
