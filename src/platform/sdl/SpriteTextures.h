#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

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

    // The sprite's texture, painted on first use; null when it cannot be made (logged once). `opaque` tells
    // whether the part `from` of the picture has no see-through pixel: copied without blending, such a part
    // costs a fraction of a blended one (the middle of a panel, a tile's inside).
    SDL_Texture* Get(const Sprite& sprite, const SDL_Rect& from, bool& opaque);
    // The part `from` of the sprite's texture `texture` stretched to `width` x `height` pixels and multiplied
    // by `tint` (red, green, blue, alpha bytes), for a piece drawn that way frame after frame. SDL's software
    // renderer stretches a picture into a scratch surface on every copy, and a tinted or faded copy takes
    // its slow path, several times slower than a plain blend: a big background costs milliseconds each time.
    // Made once the same piece has been asked for on two drawn frames in a row (a piece that grows, shrinks
    // or changes colour makes none); null otherwise, for pieces cheap enough to draw as they are, and when
    // the copies drawn in this frame already fill their budget (two screens of pixels). A copy not drawn for
    // five seconds of drawn frames goes; a still screen, drawn no more, keeps those of its last frame.
    SDL_Texture* Prepared(const Sprite& sprite, SDL_Texture* texture, const SDL_Rect& from, int width,
                          int height, const SDL_Color& tint);
    // One white pixel, stretched and tinted for flat rectangles.
    SDL_Texture* White();
    // Called once per drawn frame: frees textures no frame has used for a while.
    void EndFrame();
    size_t size() const { return mEntries.size(); }
    // The bytes of the prepared copies kept.
    size_t preparedBytes() const { return mPreparedBytes; }

  private:
    struct Entry {
        uint64_t serial = 0;
        int width = 0;
        int height = 0;
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
        // Per picture row (from the top), its longest run of opaque pixels as [first, last + 1): a part is
        // opaque when every row of it lies within its row's run. Empty for a picture with no opaque pixel.
        std::vector<std::pair<uint16_t, uint16_t>> opaqueRuns;
        bool Opaque(const SDL_Rect& part) const;
    };

    Entry* Find(const Sprite& sprite);
    SDL_Texture* Make(const Sprite& sprite, Entry& entry);
    SDL_Texture* MakePrepared(SDL_Texture* texture, const SDL_Rect& from, int width, int height,
                              const SDL_Color& tint);

    struct PieceKey {
        const Sprite* sprite = nullptr;
        uint64_t serial = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        uint32_t tint = 0;
        bool operator==(const PieceKey&) const = default;
    };
    struct PieceHash {
        size_t operator()(const PieceKey& k) const;
    };
    struct PreparedPiece {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        int64_t lastUsed = -1;
        int streak = 0;
    };
    // Lets the copies drawn longest ago go until `bytes` more fit the budget; false when they cannot.
    bool MakeRoom(size_t bytes);
    void Forget(PreparedPiece& piece);

    SDL_Renderer* mRenderer;
    std::unordered_map<const Sprite*, Entry> mEntries;
    std::unordered_map<PieceKey, PreparedPiece, PieceHash> mPrepared;
    SDL_Texture* mWhite = nullptr;
    size_t mPreparedBytes = 0;
    int64_t mFrame = 0;
};

}  // namespace engine
