/*
 * Paints each sprite once into a texture and keeps it by the sprite's address, and beside it keeps
 * ready stretched or tinted copies of pieces that are drawn repeatedly. Get hands out the
 * picture's texture, which the caller passes on to Prepared; a null from there means no copy is
 * ready. Both stamp what they touch with the frame counter, and EndFrame advances that counter and
 * lets go of what has been idle too long. The textures belong to this class, so callers borrow
 * them, and the renderer must still exist when the object is destroyed.
 */
#include "platform/sdl/SpriteTextures.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Log.h"
#include "platform/Sprite.h"

namespace engine {

namespace {
// Textures unused for this many drawn frames (about ten seconds of drawing) are let go.
constexpr int64_t kIdleFrames = 600;
// A prepared copy pays for itself only while it is drawn: one not drawn for this many drawn frames (five
// seconds of drawing) goes, and all of them together take at most kPreparedScreens screens of pixels.
constexpr int64_t kPreparedIdleFrames = 300;
constexpr int64_t kPreparedScreens = 2;
// Pieces smaller than these (in pixels drawn) are stretched or tinted as they are drawn: cheap enough.
constexpr int64_t kStretchedFrom = 128 * 128;
constexpr int64_t kTintedFrom = 32 * 32;

// Keeps the longest run of alpha 255 in each row, the leftmost one on a tie. A row with alphas
// 255, 255, 0, 255, 255, 255 first notes {0, 2}, then replaces it with {3, 6}. A row without an
// opaque pixel stays {0, 0}, which no part can lie within.
void NoteOpaqueRuns(const PixelCanvas& canvas, std::vector<std::pair<uint16_t, uint16_t>>& runs) {
    runs.clear();
    // Wider than a run can say: the picture counts as see-through throughout (it is only blended).
    if (canvas.width > 0xffff) return;
    runs.assign(static_cast<size_t>(canvas.height), {0, 0});
    bool any = false;
    for (int y = 0; y < canvas.height; ++y) {
        const uint32_t* row =
            canvas.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(canvas.width);
        int best = 0;
        for (int x = 0; x < canvas.width;) {
            if ((row[x] >> 24) != 0xffu) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < canvas.width && (row[x] >> 24) == 0xffu)
                ++x;
            if (x - first > best) {
                best = x - first;
                runs[static_cast<size_t>(y)] = {static_cast<uint16_t>(first), static_cast<uint16_t>(x)};
            }
        }
        any = any || best > 0;
    }
    if (!any) runs.clear();
}
}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : mEntries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, piece] : mPrepared)
        if (piece.texture) SDL_DestroyTexture(piece.texture);
    if (mWhite) SDL_DestroyTexture(mWhite);
}

// The address alone does not identify a picture, so serial and size must match as well. A failed
// texture is kept as null like any other, which stops the painter and the error message from
// running again on every draw. The returned pointer holds until its entry is erased.
SpriteTextures::Entry* SpriteTextures::Find(const Sprite& sprite) {
    auto it = mEntries.find(&sprite);
    if (it != mEntries.end()) {
        Entry& e = it->second;
        if (e.serial == sprite.serial && e.width == sprite.width && e.height == sprite.height) {
            e.lastUsed = mFrame;
            return &e;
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
    // Make also fills the opaque runs of `e`, so it has to run before the entry is moved into the
    // map.
    e.texture = Make(sprite, e);
    return &mEntries.emplace(&sprite, std::move(e)).first->second;
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, const SDL_Rect& from, bool& opaque) {
    const Entry* e = Find(sprite);
    opaque = e->texture && e->Opaque(from);
    return e->texture;
}

// The bounds check comes first because the rows are used as indices below. With a run of {3, 6}, a
// part at x = 3 of width 3 passes, while one at x = 2 fails. A false answer only means that
// opacity is not proven: a part inside a shorter second run is refused too.
bool SpriteTextures::Entry::Opaque(const SDL_Rect& part) const {
    if (part.w <= 0 || part.h <= 0 || part.x < 0 || part.y < 0 || part.y + part.h > height ||
        part.x + part.w > width || opaqueRuns.empty())
        return false;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto [first, end] = opaqueRuns[static_cast<size_t>(y)];
        if (part.x < first || part.x + part.w > end) return false;
    }
    return true;
}

SDL_Texture* SpriteTextures::Make(const Sprite& sprite, Entry& entry) {
    if (sprite.width <= 0 || sprite.height <= 0) {
        Log::Error("sprite " + sprite.name + " has no pixels to draw (" + std::to_string(sprite.width) + "x" +
                   std::to_string(sprite.height) + ")");
        return nullptr;
    }
    PixelCanvas canvas(sprite.width, sprite.height);
    if (sprite.paint) sprite.paint(canvas);
    // The painter holds the canvas by reference and could resize it. The upload below reads
    // exactly width x height pixels, so a smaller buffer would be read past its end.
    if (canvas.width != sprite.width || canvas.height != sprite.height ||
        canvas.pixels.size() != static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height)) {
        Log::Error("sprite " + sprite.name + ": its painter changed the canvas size");
        return nullptr;
    }
    BleedIntoClear(canvas);
    // Taken after the last change to the canvas, so that the runs describe the very pixels that
    // are uploaded.
    NoteOpaqueRuns(canvas, entry.opaqueRuns);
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

// Multiplying between the fields makes their order count, so x = 1, y = 2 hashes unlike x = 2, y =
// 1. Colliding keys are still told apart by PieceKey's equality.
size_t SpriteTextures::PieceHash::operator()(const PieceKey& k) const {
    size_t h = std::hash<const void*>()(k.sprite) ^ std::hash<uint64_t>()(k.serial);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, static_cast<int>(k.tint)})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

SDL_Texture* SpriteTextures::Prepared(const Sprite& sprite, SDL_Texture* texture, const SDL_Rect& from,
                                      int width, int height, const SDL_Color& tint) {
    if (width <= 0 || height <= 0) return nullptr;
    const bool stretched = width != from.w || height != from.h;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const int64_t pixels = static_cast<int64_t>(width) * height;
    // Either reason is enough by its own limit. A stretched 200 x 100 piece has 20000 pixels and
    // passes 16384; a 40 x 30 piece has 1200, enough when tinted (1024) but not when only
    // stretched.
    if (!(stretched && pixels >= kStretchedFrom) && !(tinted && pixels >= kTintedFrom)) return nullptr;
    const uint32_t packed = static_cast<uint32_t>(tint.r) << 24 | static_cast<uint32_t>(tint.g) << 16 |
                            static_cast<uint32_t>(tint.b) << 8 | tint.a;
    // The record is made even when no copy follows, since it has to remember the streak. The
    // reference survives MakeRoom: erasing other elements of an unordered_map does not move this
    // one, and a piece without a texture is not a candidate there.
    PreparedPiece& piece =
        mPrepared[PieceKey{&sprite, sprite.serial, from.x, from.y, from.w, from.h, width, height, packed}];
    if (!piece.texture) {
        // Counts frames, not requests. Asked for in frames 10 and 11, a piece reaches streak 2 and
        // gets its copy in 11; asked for twice within frame 10 it stays at 1, and a skipped frame
        // starts it again at 1.
        piece.streak = piece.lastUsed == mFrame - 1 ? piece.streak + 1
                       : piece.lastUsed == mFrame   ? piece.streak
                                                    : 1;
        const size_t bytes = static_cast<size_t>(pixels) * 4;
        if (piece.streak >= 2 && MakeRoom(bytes)) {
            piece.texture = MakePrepared(texture, from, width, height, tint);
            if (piece.texture) {
                piece.bytes = bytes;
                mPreparedBytes += bytes;
            }
        }
    }
    piece.lastUsed = mFrame;
    return piece.texture;
}

// The budget follows the current output size: at 1920 x 1080 it is 2 x 1920 x 1080 x 4 = 16588800
// bytes. If the size cannot be read the budget is zero and the answer is false. Older copies may
// already have gone by the time it refuses.
bool SpriteTextures::MakeRoom(size_t bytes) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(mRenderer, &w, &h) != 0) w = h = 0;
    const size_t budget =
        static_cast<size_t>(kPreparedScreens) * static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    while (mPreparedBytes + bytes > budget) {
        // The copy drawn longest ago goes first; none drawn in this very frame.
        auto oldest = mPrepared.end();
        for (auto it = mPrepared.begin(); it != mPrepared.end(); ++it)
            if (it->second.texture && it->second.lastUsed < mFrame &&
                (oldest == mPrepared.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == mPrepared.end()) return false;
        Forget(oldest->second);
        mPrepared.erase(oldest);
    }
    return true;
}

// Empties the record but leaves it in the map; both callers erase it next. Zeroing the bytes keeps
// the running total right for a record that has no texture.
void SpriteTextures::Forget(PreparedPiece& piece) {
    if (piece.texture) SDL_DestroyTexture(piece.texture);
    piece.texture = nullptr;
    mPreparedBytes -= piece.bytes;
    piece.bytes = 0;
}

SDL_Texture* SpriteTextures::MakePrepared(SDL_Texture* texture, const SDL_Rect& from, int width, int height,
                                          const SDL_Color& tint) {
    SDL_Texture* out =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!out) return nullptr;
    // The picture's own pixels, alpha included, stretched and multiplied as a drawing would do it: the copy
    // drawn without a tint looks as the picture drawn with one.
    SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
    // The source texture is shared with ordinary drawing, so its blend mode and tints are saved
    // here and put back below, whether or not the copy succeeded.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // Without blending, the source pixels replace whatever the new target holds, alpha included.
    // Blending would mix see-through pixels with the target's undefined contents.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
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

// Made on the first call and kept until destruction. White times a tint gives exactly that tint. A
// failed creation is tried again on the next call.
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
    // The sweep runs only every 300 frames, so an idle copy goes 301 to 600 frames after its last
    // use: one last drawn in frame 10 survives the sweep at 300 (idle for 290) and goes at 600.
    // Records still waiting for a copy are swept likewise.
    if (mFrame % kPreparedIdleFrames == 0) {
        for (auto it = mPrepared.begin(); it != mPrepared.end();) {
            if (mFrame - it->second.lastUsed <= kPreparedIdleFrames) {
                ++it;
                continue;
            }
            Forget(it->second);
            it = mPrepared.erase(it);
        }
    }
    if (mFrame % kIdleFrames == 0)
        std::erase_if(mEntries, [this](auto& entry) {
            if (mFrame - entry.second.lastUsed <= kIdleFrames) return false;
            if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
            return true;
        });
}

}  // namespace engine
