/*
 * Carries out the drawing pieces that the scene drawer asks for as calls on the page's canvas, and
 * owns the page images those calls name by id. DrawRecorded replays the recorded scene through the
 * DrawSurface overrides; sprites, fills and texts all end in Piece, which mirrors, turns y over
 * and clamps colours. SpriteId paints and uploads a picture the first time it is wanted, whether
 * by a draw or by Prepare. The frame counter moves only in ForgetIdle, so ages count drawn frames,
 * not time.
 */
#include "platform/web/WebRenderer.h"

#include <cstdint>
#include <unordered_set>

#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/web/WebHost.h"

namespace engine {

namespace {
// Pictures unused for this many drawn frames (about ten seconds) are let go.
constexpr int64_t kIdleFrames = 600;
}  // namespace

WebRenderer::~WebRenderer() {
    for (auto& [sprite, up] : mSprites)
        web_image_free(up.id);
}

void WebRenderer::DrawRecorded(int canvasHeight) {
    // Set before the replay, because Piece measures y from this height.
    mHeight = static_cast<float>(canvasHeight);
    web_canvas_begin();
    mDrawer.DrawRecorded(*this);
    web_texts_trim();
    ForgetIdle();
}

// The map is keyed by address, so serial and size tell whether the entry still describes this
// sprite. A failed picture is stored too, with id 0, so its painter is not run and its error not
// logged again on each draw.
int WebRenderer::SpriteId(const Sprite& sprite) {
    auto it = mSprites.find(&sprite);
    if (it != mSprites.end()) {
        Uploaded& up = it->second;
        if (up.serial == sprite.serial && up.width == sprite.width && up.height == sprite.height) {
            up.lastUsed = mFrame;
            return up.id;
        }
        // Another picture now lives where the old one did.
        web_image_free(up.id);
        // The old entry has to go first: emplace below leaves an existing key untouched.
        mSprites.erase(it);
    }
    Uploaded up;
    up.serial = sprite.serial;
    up.width = sprite.width;
    up.height = sprite.height;
    up.lastUsed = mFrame;
    if (sprite.width <= 0 || sprite.height <= 0) {
        Log::Error("sprite " + sprite.name + " has no pixels to draw (" + std::to_string(sprite.width) + "x" +
                   std::to_string(sprite.height) + ")");
    } else {
        PixelCanvas canvas(sprite.width, sprite.height);
        if (sprite.paint) sprite.paint(canvas);
        // The upload is told only the sprite's size, so the buffer must hold exactly that many
        // pixels.
        if (canvas.width != sprite.width || canvas.height != sprite.height ||
            canvas.pixels.size() != static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height)) {
            Log::Error("sprite " + sprite.name + ": its painter changed the canvas size");
        } else {
            BleedIntoClear(canvas);
            mRgba.resize(canvas.pixels.size() * 4);
            for (size_t i = 0; i < canvas.pixels.size(); ++i) {
                const uint32_t p = canvas.pixels[i];
                // Pixels are packed with alpha in the top byte, then red, green, blue: 0x80FF4020
                // goes out as FF 40 20 80.
                mRgba[i * 4 + 0] = static_cast<uint8_t>(p >> 16u);
                mRgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8u);
                mRgba[i * 4 + 2] = static_cast<uint8_t>(p);
                mRgba[i * 4 + 3] = static_cast<uint8_t>(p >> 24u);
            }
            up.id = web_sprite_upload(mRgba.data(), sprite.width, sprite.height);
        }
    }
    mSprites.emplace(&sprite, up);
    return up.id;
}

void WebRenderer::Prepare(const Sprite& sprite) {
    SpriteId(sprite);
    auto it = mSprites.find(&sprite);
    if (it != mSprites.end()) it->second.kept = true;
}

void WebRenderer::ForgetIdle() {
    ++mFrame;
    // With a sweep every 600 frames, a picture last used at frame 10 is 590 old at the first,
    // stays, and goes at frame 1200.
    if (mFrame % kIdleFrames != 0) return;
    // A kept picture whose sprite was replaced or dropped (a colour change registers the pictures again) is
    // kept no longer. The registry is asked about the pointer, never the pointer about itself: it may be
    // gone.
    const std::vector<const Sprite*> all = Sprites::All();
    const std::unordered_set<const Sprite*> live(all.begin(), all.end());
    for (auto it = mSprites.begin(); it != mSprites.end();) {
        Uploaded& up = it->second;
        // The order of the tests matters: the serial is read through the pointer only once the
        // registry has listed it.
        if (up.kept && (!live.count(it->first) || it->first->serial != up.serial)) up.kept = false;
        if (!up.kept && mFrame - up.lastUsed > kIdleFrames) {
            web_image_free(it->second.id);
            it = mSprites.erase(it);
        } else {
            ++it;
        }
    }
}

void WebRenderer::Piece(int id, PictureRect src, Rect dst, const Placement& at, Color c) {
    // Mirrors the piece's place within the whole rectangle: in one spanning 100 to 200, a piece at
    // 110 to 130 moves to 170 to 190.
    if (at.flipX) dst.x = at.rect.x + (at.rect.xMax() - dst.xMax());
    if (at.flipY) dst.y = at.rect.y + (at.rect.yMax() - dst.yMax());
    // The upper edge in world space is yMax: on a canvas 600 high, a piece from 50 to 150 starts
    // at 450.
    const float top = mHeight - dst.yMax();
    const float py = mHeight - at.pivot.y;
    const float r = Clamp01(c.r), g = Clamp01(c.g), b = Clamp01(c.b), a = Clamp01(c.a);
    if (id == 0) {
        web_fill(dst.x, top, dst.width, dst.height, r, g, b, a, at.angle, at.pivot.x, py);
        return;
    }
    const int flip = (at.flipX ? 1 : 0) | (at.flipY ? 2 : 0);
    web_draw(id, src.x, src.y, src.w, src.h, dst.x, top, dst.width, dst.height, r, g, b, a, at.angle,
             at.pivot.x, py, flip);
}

bool WebRenderer::DrawSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at,
                             Color tint) {
    const int id = SpriteId(sprite);
    // Id 0 must not reach Piece, which would fill the rectangle with the tint.
    if (id == 0) return false;
    Piece(id, src, dst, at, tint);
    return true;
}

void WebRenderer::Fill(Rect dst, const Placement& at, Color color) {
    Piece(0, {}, dst, at, color);
}

bool WebRenderer::Set(const std::string& text, const TextStyle& style, SetText& out) {
    const int column = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? 1 : 2;
    const Color& c = style.color;
    const Color& edge = style.outlineColor;
    int32_t dims[3] = {0, 0, 0};
    const int id =
        web_text(text.c_str(), style.pixelSize, style.bold ? 1 : 0, style.outline ? 1 : 0, Clamp01(c.r),
                 Clamp01(c.g), Clamp01(c.b), Clamp01(edge.r), Clamp01(edge.g), Clamp01(edge.b),
                 style.wrapWidth, style.bestFit ? 1 : 0, style.boxHeight, column, dims);
    if (id == 0) return false;
    out.width = dims[0];
    out.height = dims[1];
    out.pad = dims[2];
    // The pointer only carries the id for DrawText to cast back; it is no address and must not be
    // dereferenced.
    out.picture = reinterpret_cast<const void*>(static_cast<intptr_t>(id));
    return true;
}

void WebRenderer::DrawText(const SetText& text, PictureRect src, Color color, Rect dst, const Placement& at) {
    // The page's texts carry their colours; only the alpha is applied when drawing.
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(text.picture));
    Piece(id, src, dst, at, Color{1, 1, 1, color.a});
}

}  // namespace engine
