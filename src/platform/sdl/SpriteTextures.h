#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

struct Sprite;

// Textures for the code-drawn pictures: each sprite is painted once into a canvas of its pixel size and kept
// as a texture until it goes unused for a while or is registered anew.
class SpriteTextures {
  public:
    explicit SpriteTextures(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The sprite's texture, painted on first use; null when it cannot be made (logged once).
    SDL_Texture* Get(const Sprite& sprite);
    // One white pixel, stretched and tinted for flat rectangles.
    SDL_Texture* White();
    // Called once per drawn frame: frees textures no frame has used for a while.
    void EndFrame();
    size_t size() const { return mEntries.size(); }

  private:
    struct Entry {
        uint64_t serial = 0;
        int width = 0;
        int height = 0;
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };

    SDL_Texture* Make(const Sprite& sprite);

    SDL_Renderer* mRenderer;
    std::unordered_map<const Sprite*, Entry> mEntries;
    SDL_Texture* mWhite = nullptr;
    int64_t mFrame = 0;
};

}  // namespace engine
