#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/PointerInput.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextRenderer.h"

namespace engine {

namespace {
constexpr int kMaxTextPixels = 512;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Cuts a piece at `limit` (world x): what lies right of it is not shown. False when nothing is left.
bool ClipRight(SDL_Rect& src, Rect& dst, float limit) {
    if (dst.x >= limit || dst.width <= 0.0f) return false;
    if (dst.xMax() > limit) {
        float f = (limit - dst.x) / dst.width;
        dst.width = limit - dst.x;
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * f)));
    }
    return true;
}

// The sprite's shape kept inside the rectangle, shrunk towards the pivot as the engines do it.
Rect FitAspect(Rect r, const Sprite& s, Vec2 pivot) {
    if (s.width <= 0 || s.height <= 0 || r.height <= 0.0f) return r;
    float spriteRatio = static_cast<float>(s.width) / static_cast<float>(s.height);
    float rectRatio = r.width / r.height;
    if (rectRatio > spriteRatio) {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}
}  // namespace

Vec2 SceneRenderer::View::Map(Vec2 point) const {
    Vec2 d = point - centre - shift;
    if (turn != 0.0f) {
        const float r = turn * 3.14159265358979323846f / 180.0f;
        const float c = std::cos(r);
        const float s = std::sin(r);
        d = {d.x * c - d.y * s, d.x * s + d.y * c};
    }
    return centre + d * zoom;
}

void SceneRenderer::View::Apply(Placement& p) const {
    const Vec2 pivot = Map(p.pivot);
    p.rect = {pivot.x + (p.rect.x - p.pivot.x) * zoom, pivot.y + (p.rect.y - p.pivot.y) * zoom,
              p.rect.width * zoom, p.rect.height * zoom};
    p.pivot = pivot;
    p.angle += turn;
}

void SceneRenderer::Draw(const Scene& scene, int outputHeight) {
    mHeight = static_cast<float>(outputHeight);
    mTints.clear();
    mWorldView = View{};
    mGuiView = View{};
    mWorld = nullptr;
    if (const Camera* cam = Camera::main()) {
        // A camera moved by `offset` and turned by `angle` shows the world moved and turned the other way.
        const Vec3 at = cam->gameObject().position();
        mWorldView.centre = mGuiView.centre = {at.x, at.y};
        mWorldView.shift = {cam->shakeOffset.x, cam->shakeOffset.y};
        mWorldView.turn = -cam->shakeRotation;
        mWorldView.zoom = cam->zoom();
        mGuiView.shift = {cam->guiShakeOffset.x, cam->guiShakeOffset.y};
        mGuiView.turn = -cam->guiShakeRotation;
        mWorld = cam->world.get();
    }
    mView = &mGuiView;
    mAlpha = 1.0f;
    for (size_t i = 0; i < scene.rootCount(); ++i)
        Visit(*scene.GetRoot(i));
    mSprites.EndFrame();
}

SceneRenderer::Placement SceneRenderer::Place(const GameObject& go) const {
    Placement p = PlacementOf(go);
    if (!mView->identity()) mView->Apply(p);
    return p;
}

SceneRenderer::Placement SceneRenderer::PlacementOf(const GameObject& go) {
    Placement p;
    p.rect = go.worldRect();
    if (p.rect.width < 0) {
        p.rect.x += p.rect.width;
        p.rect.width = -p.rect.width;
        p.flipX = true;
    }
    if (p.rect.height < 0) {
        p.rect.y += p.rect.height;
        p.rect.height = -p.rect.height;
        p.flipY = true;
    }
    Vec3 pos = go.position();
    p.pivot = {pos.x, pos.y};
    p.angle = go.rotation();
    return p;
}

void SceneRenderer::Visit(const GameObject& go) {
    if (!go.activeInHierarchy()) return;
    const View* outerView = mView;
    const float outerAlpha = mAlpha;
    if (&go == mWorld) mView = &mWorldView;
    const size_t n = go.componentCount();
    for (size_t i = 0; i < n; ++i) {
        const Component* c = go.componentAt(i);
        if (const auto* b = dynamic_cast<const Button*>(c)) NoteButton(*b);
        if (const auto* g = dynamic_cast<const CanvasGroup*>(c); g && g->enabled())
            mAlpha *= Clamp01(g->alpha);
    }
    for (size_t i = 0; i < n; ++i) {
        const Component* c = go.componentAt(i);
        if (!c->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c))
            DrawImage(go, *image);
        else if (const auto* text = dynamic_cast<const Text*>(c))
            DrawText(go, *text);
        else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(c))
            DrawParticles(go, *emitter);
    }
    for (size_t i = 0; i < go.childCount(); ++i)
        Visit(*go.GetChild(i));
    mView = outerView;
    mAlpha = outerAlpha;
}

void SceneRenderer::NoteButton(const Button& b) {
    if (b.transition != Button::Transition::ColorTint || !b.enabled()) return;
    const Image* target = b.targetGraphic.get();
    if (!target) return;
    if (!b.interactable)
        mTints.emplace_back(target, b.disabledColor);
    else if (PointerInput::pressed() == &b)
        mTints.emplace_back(target, b.pressedColor);
}

Color SceneRenderer::TintOf(const Image& image) const {
    for (const auto& [target, tint] : mTints)
        if (target == &image) return tint;
    return Color::White();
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

void SceneRenderer::DrawImage(const GameObject& go, const Image& image) {
    const Placement at = Place(go);
    if (at.rect.width <= 0.0f || at.rect.height <= 0.0f) return;
    Color c = Multiply(image.color(), TintOf(image));
    c.a *= mAlpha;
    const float fill = Clamp01(image.fillAmount);
    if (c.a <= 0.0f || fill <= 0.0f) return;

    const Sprite* sprite = image.sprite();
    if (!sprite && at.angle == 0.0f && fill >= 1.0f) {
        // A flat rectangle needs no texture.
        SDL_SetRenderDrawColor(mRenderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        const SDL_FRect out{at.rect.x, mHeight - at.rect.yMax(), at.rect.width, at.rect.height};
        SDL_RenderFillRectF(mRenderer, &out);
        return;
    }
    SDL_Texture* tex = sprite ? mSprites.Get(*sprite) : mSprites.White();
    if (!tex) return;
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));

    if (!sprite) {
        Rect dst = at.rect;
        SDL_Rect src{0, 0, 1, 1};
        if (ClipRight(src, dst, at.rect.x + at.rect.width * fill)) Piece(tex, {0, 0, 1, 1}, dst, at);
        return;
    }
    const float* border = sprite->border;
    const bool hasBorder = border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    if (!image.sliced || !hasBorder) {
        Rect dst = image.preserveAspect ? FitAspect(at.rect, *sprite, go.pivot()) : at.rect;
        const Vec2 o = image.textureOffset;
        if (o.x != std::floor(o.x) || o.y != std::floor(o.y)) {
            DrawScrolled(tex, *sprite, dst, o, fill, at);
            return;
        }
        SDL_Rect src{0, 0, sprite->width, sprite->height};
        if (ClipRight(src, dst, dst.x + dst.width * fill)) Piece(tex, src, dst, at);
        return;
    }

    // Nine-slice: corners keep their size (in canvas units, so they scale with the canvas), edges stretch one
    // way, the middle both. Borders too big for the rectangle shrink together.
    const Vec3 scale = go.lossyScale() * mView->zoom;
    const int W = sprite->width;
    const int H = sprite->height;
    const int L = std::clamp(static_cast<int>(std::lround(border[0])), 0, W);
    const int B = std::clamp(static_cast<int>(std::lround(border[1])), 0, H);
    const int R = std::clamp(static_cast<int>(std::lround(border[2])), 0, W - L);
    const int T = std::clamp(static_cast<int>(std::lround(border[3])), 0, H - B);
    float wl = static_cast<float>(L) * std::fabs(scale.x);
    float wr = static_cast<float>(R) * std::fabs(scale.x);
    float hb = static_cast<float>(B) * std::fabs(scale.y);
    float ht = static_cast<float>(T) * std::fabs(scale.y);
    const Rect& r = at.rect;
    if (wl + wr > r.width) {
        float f = r.width / (wl + wr);
        wl *= f;
        wr *= f;
    }
    if (hb + ht > r.height) {
        float f = r.height / (hb + ht);
        hb *= f;
        ht *= f;
    }
    const int srcX[4] = {0, L, W - R, W};
    const int srcY[4] = {0, T, H - B, H};  // texture rows, top first
    // Whole-pixel edges, shared by neighbouring pieces: fractional ones are rounded piece by piece by the
    // renderer and can leave a one-pixel gap between slices.
    const float dstX[4] = {std::round(r.x), std::round(r.x + wl), std::round(r.xMax() - wr),
                           std::round(r.xMax())};
    const float dstY[4] = {std::round(r.yMax()), std::round(r.yMax() - ht), std::round(r.y + hb),
                           std::round(r.y)};  // world, top first
    const float limit = r.x + r.width * fill;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            Rect dst{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
            if (ClipRight(src, dst, limit)) Piece(tex, src, dst, at);
        }
    }
}

void SceneRenderer::DrawParticles(const GameObject& go, const ParticleEmitter& emitter) {
    if (emitter.particles().empty()) return;
    SDL_Texture* tex = emitter.sprite ? mSprites.Get(*emitter.sprite) : mSprites.White();
    if (!tex) return;
    const SDL_Rect src =
        emitter.sprite ? SDL_Rect{0, 0, emitter.sprite->width, emitter.sprite->height} : SDL_Rect{0, 0, 1, 1};
    const float scale = std::fabs(go.lossyScale().x);
    const float turn = go.rotation();
    for (const Particle& p : emitter.particles()) {
        const float t = p.life > 0.0f ? Clamp01(p.age / p.life) : 1.0f;
        Color c = Color::Lerp(emitter.startColor, emitter.endColor, t);
        c.a *= mAlpha;
        if (c.a <= 0.0f) continue;
        const float size = (emitter.startSize + (emitter.endSize - emitter.startSize) * t) * scale;
        if (size <= 0.0f) continue;
        const Vec3 at = go.TransformPoint(p.position);
        Placement place;
        place.rect = {at.x - size * 0.5f, at.y - size * 0.5f, size, size};
        place.pivot = {at.x, at.y};
        place.angle = turn + p.rotation;
        if (!mView->identity()) mView->Apply(place);
        SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(tex, Byte(c.a));
        Piece(tex, src, place.rect, place);
    }
}

void SceneRenderer::DrawScrolled(SDL_Texture* texture, const Sprite& sprite, Rect dst, Vec2 offset,
                                 float fill, const Placement& at) {
    // The picture is sampled from `offset` on and wraps round: the rectangle's left part shows the picture
    // from ox to its right edge, the rest shows it from its left edge to ox; likewise upward from oy.
    const float ox = offset.x - std::floor(offset.x);
    const float oy = offset.y - std::floor(offset.y);
    const int W = sprite.width;
    const int H = sprite.height;
    const int splitCol = std::clamp(static_cast<int>(std::lround(ox * static_cast<float>(W))), 0, W);
    // Texture rows run from the top; the part of the picture above oy (counted from the bottom) is rows 0 to
    // this one.
    const int splitRow = std::clamp(static_cast<int>(std::lround((1.0f - oy) * static_cast<float>(H))), 0, H);
    struct Span {
        float from, to;  // fraction of the rectangle
        int src0, src1;  // texture columns or rows
    };
    const Span cols[2] = {{0.0f, 1.0f - ox, splitCol, W}, {1.0f - ox, 1.0f, 0, splitCol}};
    const Span rows[2] = {{0.0f, 1.0f - oy, 0, splitRow}, {1.0f - oy, 1.0f, splitRow, H}};  // from the bottom
    const float limit = dst.x + dst.width * fill;
    for (const Span& row : rows) {
        for (const Span& col : cols) {
            if (col.to <= col.from || row.to <= row.from) continue;
            SDL_Rect src{col.src0, row.src0, col.src1 - col.src0, row.src1 - row.src0};
            Rect piece{dst.x + dst.width * col.from, dst.y + dst.height * row.from,
                       dst.width * (col.to - col.from), dst.height * (row.to - row.from)};
            if (ClipRight(src, piece, limit)) Piece(texture, src, piece, at);
        }
    }
}

void SceneRenderer::DrawText(const GameObject& go, const Text& text) {
    if (text.text().empty() || text.fontSize <= 0) return;
    Color c = text.color();
    c.a *= mAlpha;
    if (c.a <= 0.0f) return;
    const Placement at = Place(go);
    const Vec3 scale = go.lossyScale() * mView->zoom;
    const float sy = std::fabs(scale.y);
    const float sx = std::fabs(scale.x);
    if (sy <= 0.0f || sx <= 0.0f) return;
    // Text is set at its size on screen, so it stays sharp however the canvas scales; a squashed object
    // stretches the set text sideways.
    const float stretch = sx / sy;
    TextStyle style;
    style.pixelSize =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(text.fontSize) * sy)), 1, kMaxTextPixels);
    style.bold = text.bold;
    style.outline = text.outline;
    style.color = c;
    style.outlineColor = text.outlineColor;
    style.wrapWidth = at.rect.width > 0.0f ? static_cast<int>(std::lround(at.rect.width / stretch)) : 0;
    style.bestFit = text.bestFit;
    style.boxHeight = static_cast<int>(std::lround(at.rect.height));

    int column = 1;  // 0 left, 1 centre, 2 right
    int row = 1;     // 0 upper, 1 middle, 2 lower
    switch (text.alignment) {
        case TextAnchor::UpperLeft:
            column = 0, row = 0;
            break;
        case TextAnchor::UpperCenter:
            column = 1, row = 0;
            break;
        case TextAnchor::UpperRight:
            column = 2, row = 0;
            break;
        case TextAnchor::MiddleLeft:
            column = 0, row = 1;
            break;
        case TextAnchor::MiddleCenter:
            column = 1, row = 1;
            break;
        case TextAnchor::MiddleRight:
            column = 2, row = 1;
            break;
        case TextAnchor::LowerLeft:
            column = 0, row = 2;
            break;
        case TextAnchor::LowerCenter:
            column = 1, row = 2;
            break;
        case TextAnchor::LowerRight:
            column = 2, row = 2;
            break;
    }
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Centre : TextAlign::Right;

    const TextImage* img = mText.Get(text.text(), style);
    if (!img) return;
    if (img->baked)
        SDL_SetTextureColorMod(img->texture, 255, 255, 255);
    else
        SDL_SetTextureColorMod(img->texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(img->texture, Byte(c.a));

    const Rect& r = at.rect;
    const float pad = static_cast<float>(img->pad);
    const float w = static_cast<float>(img->width) * stretch;
    const float h = static_cast<float>(img->height);
    const float innerW = w - 2 * pad * stretch;
    const float innerH = h - 2 * pad;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - innerW) * 0.5f : r.xMax() - innerW;
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + innerH) * 0.5f : r.y + innerH;
    x -= pad * stretch;
    top += pad;
    if (at.angle == 0.0f) {
        // Whole pixels keep the glyphs crisp.
        x = std::round(x);
        top = std::round(top);
    }
    Piece(img->texture, {0, 0, img->width, img->height}, Rect{x, top - h, w, h}, at);
}

}  // namespace engine
