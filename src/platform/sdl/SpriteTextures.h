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

    // The sprite's texture, painted on first use; null when it cannot be made (logged once). `opaque`, when
    // given, tells whether the picture has no see-through pixel at all.
    SDL_Texture* Get(const Sprite& sprite, bool* opaque = nullptr);
    // The part `from` of the sprite's texture `texture` stretched to `width` x `height` pixels, for a large
    // piece drawn at that size frame after frame: SDL's software renderer stretches a picture into a scratch
    // surface on every copy, so a big background costs milliseconds each time. Made once the same piece has
    // been asked for on two drawn frames in a row (a piece that grows or shrinks makes none); null otherwise.
    SDL_Texture* Stretched(const Sprite& sprite, SDL_Texture* texture, const SDL_Rect& from, int width,
                           int height);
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
        bool opaque = false;
    };

    SDL_Texture* Make(const Sprite& sprite, bool& opaque);
    SDL_Texture* MakeStretched(SDL_Texture* texture, const SDL_Rect& from, int width, int height);

    struct PieceKey {
        const Sprite* sprite = nullptr;
        uint64_t serial = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        bool operator==(const PieceKey&) const = default;
    };
    struct PieceHash {
        size_t operator()(const PieceKey& k) const;
    };
    struct StretchedPiece {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = -1;
        int streak = 0;
    };

    SDL_Renderer* mRenderer;
    std::unordered_map<const Sprite*, Entry> mEntries;
    std::unordered_map<PieceKey, StretchedPiece, PieceHash> mStretched;
    SDL_Texture* mWhite = nullptr;
    int64_t mFrame = 0;
};

}  // namespace engine
