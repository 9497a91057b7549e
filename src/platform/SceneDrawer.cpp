#include "platform/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/PointerInput.h"
#include "platform/RectMask.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace engine {

namespace {
constexpr int kMaxTextPixels = 512;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Cuts a piece at `limit` (world x): what lies right of it is not shown, and the picture's part shrinks with
// it. False when nothing is left.
bool ClipRight(PictureRect& src, Rect& dst, float limit) {
    if (dst.x >= limit || dst.width <= 0.0f) return false;
    if (dst.xMax() > limit) {
        const float f = (limit - dst.x) / dst.width;
        dst.width = limit - dst.x;
        src.w = std::max(1.0f, std::round(src.w * f));
    }
    return true;
}

// The overlap of two rectangles (of no size when they do not meet).
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright bounds of where a piece lands on the output: mirrored inside its placement's rectangle, then
// turned about the pivot.
Rect Bounds(Rect dst, const Placement& at) {
    if (at.flipX) dst.x = at.rect.x + (at.rect.xMax() - dst.xMax());
    if (at.flipY) dst.y = at.rect.y + (at.rect.yMax() - dst.yMax());
    if (at.angle == 0.0f) return dst;
    const float r = at.angle * kPi / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2 p : {Vec2{dst.x, dst.y}, Vec2{dst.xMax(), dst.y}, Vec2{dst.x, dst.yMax()},
                         Vec2{dst.xMax(), dst.yMax()}}) {
        const Vec2 d = p - at.pivot;
        const Vec2 q{at.pivot.x + d.x * c - d.y * s, at.pivot.y + d.x * s + d.y * c};
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Empty(const PictureRect& src, const Rect& dst) {
    return dst.width <= 0.0f || dst.height <= 0.0f || src.w <= 0.0f || src.h <= 0.0f;
}

// The sprite's shape kept inside the rectangle, shrunk towards the pivot as the engines do it.
Rect FitAspect(Rect r, const Sprite& s, Vec2 pivot) {
    if (s.width <= 0 || s.height <= 0 || r.height <= 0.0f) return r;
    const float spriteRatio = static_cast<float>(s.width) / static_cast<float>(s.height);
    const float rectRatio = r.width / r.height;
    if (rectRatio > spriteRatio) {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

PictureRect Whole(const Sprite& s) {
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

// A surface that draws nothing and writes down every piece it is asked for, so that two frames can be told
// apart (the same pieces in the same order make the same picture) and the frame drawn from the list. Texts
// are set by the real surface.
class PieceLog : public DrawSurface {
  public:
    using Piece = SceneDrawer::Piece;
    PieceLog(DrawSurface& texts, std::vector<Piece>& out) : mTexts(texts), mOut(out) {}

    bool DrawSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at,
                    Color tint) override {
        Piece& p = mOut.emplace_back();
        p.kind = Piece::Kind::Sprite;
        p.sprite = &sprite;
        p.serial = sprite.serial;
        p.width = sprite.width;
        p.height = sprite.height;
        p.src = src;
        Place(p, dst, at, tint);
        return true;
    }
    void Fill(Rect dst, const Placement& at, Color color) override {
        Place(mOut.emplace_back(), dst, at, color);
    }
    bool Set(const std::string& text, const TextStyle& style, SetText& out) override {
        return mTexts.Set(text, style, out);
    }
    void DrawText(const SetText& text, PictureRect src, Color color, Rect dst, const Placement& at) override {
        Piece& p = mOut.emplace_back();
        p.kind = Piece::Kind::Text;
        p.text = text;
        p.src = src;
        Place(p, dst, at, color);
    }

  private:
    static void Place(Piece& p, Rect dst, const Placement& at, Color color) {
        p.dst = dst;
        p.at = at;
        p.color = color;
    }

    DrawSurface& mTexts;
    std::vector<Piece>& mOut;
};

// True when the piece, drawn, leaves no pixel of the output showing what was drawn before it.
bool Covers(const SceneDrawer::Piece& p, DrawSurface& surface, float width, float height) {
    using Kind = SceneDrawer::Piece::Kind;
    if (p.kind == Kind::Text || p.color.a < 1.0f || p.at.angle != 0.0f) return false;
    if (p.dst.x > 0.0f || p.dst.y > 0.0f || p.dst.xMax() < width || p.dst.yMax() < height) return false;
    // Mirroring moves the piece inside its placement's rectangle.
    if ((p.at.flipX || p.at.flipY) && !(p.dst == p.at.rect)) return false;
    return p.kind == Kind::Fill || (!p.at.flipX && !p.at.flipY && surface.Opaque(*p.sprite, p.src));
}
}  // namespace

Vec2 SceneDrawer::View::Map(Vec2 point) const {
    Vec2 d = point - centre - shift;
    if (turn != 0.0f) {
        const float r = turn * kPi / 180.0f;
        const float c = std::cos(r);
        const float s = std::sin(r);
        d = {d.x * c - d.y * s, d.x * s + d.y * c};
    }
    return centre + d * zoom;
}

void SceneDrawer::View::Apply(Placement& p) const {
    const Vec2 pivot = Map(p.pivot);
    p.rect = {pivot.x + (p.rect.x - p.pivot.x) * zoom, pivot.y + (p.rect.y - p.pivot.y) * zoom,
              p.rect.width * zoom, p.rect.height * zoom};
    p.pivot = pivot;
    p.angle += turn;
}

void SceneDrawer::Draw(const Scene& scene, DrawSurface& surface) {
    mSurface = &surface;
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
    mClipped = false;
    for (size_t i = 0; i < scene.rootCount(); ++i)
        Visit(*scene.GetRoot(i));
    mSurface = nullptr;
}

bool SceneDrawer::Changed(const Scene& scene, DrawSurface& surface) {
    // The lists swap places and keep their room: a still screen costs a walk of the scene and no allocation.
    std::swap(mPieces, mLastPieces);
    mPieces.clear();
    PieceLog log(surface, mPieces);
    Draw(scene, log);
    const bool changed = !mLogged || mPieces != mLastPieces;
    mLogged = true;
    return changed;
}

bool SceneDrawer::Covered(DrawSurface& surface, float width, float height, size_t& from) const {
    for (size_t i = mPieces.size(); i-- > 0;) {
        if (Covers(mPieces[i], surface, width, height)) {
            from = i;
            return true;
        }
    }
    from = 0;
    return false;
}

void SceneDrawer::DrawRecorded(DrawSurface& surface, size_t from) const {
    for (size_t i = from; i < mPieces.size(); ++i) {
        const Piece& p = mPieces[i];
        switch (p.kind) {
            case Piece::Kind::Sprite:
                surface.DrawSprite(*p.sprite, p.src, p.dst, p.at, p.color);
                break;
            case Piece::Kind::Fill:
                surface.Fill(p.dst, p.at, p.color);
                break;
            case Piece::Kind::Text:
                surface.DrawText(p.text, p.src, p.color, p.dst, p.at);
                break;
        }
    }
}

Placement SceneDrawer::PlacementOf(const GameObject& go) {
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
    const Vec3 pos = go.position();
    p.pivot = {pos.x, pos.y};
    p.angle = go.rotation();
    return p;
}

Placement SceneDrawer::Place(const GameObject& go) const {
    Placement p = PlacementOf(go);
    if (!mView->identity()) mView->Apply(p);
    return p;
}

void SceneDrawer::Visit(const GameObject& go) {
    if (!go.activeInHierarchy()) return;
    const View* outerView = mView;
    const float outerAlpha = mAlpha;
    const Rect outerClip = mClip;
    const bool outerClipped = mClipped;
    if (&go == mWorld) mView = &mWorldView;
    const size_t n = go.componentCount();
    for (size_t i = 0; i < n; ++i) {
        const Component* c = go.componentAt(i);
        if (const auto* b = dynamic_cast<const Button*>(c)) NoteButton(*b);
        if (const auto* g = dynamic_cast<const CanvasGroup*>(c); g && g->enabled())
            mAlpha *= Clamp01(g->alpha);
        if (const auto* m = dynamic_cast<const RectMask*>(c); m && m->enabled()) {
            // On whole pixels: a piece cut to a fractional edge is drawn a pixel short of its neighbour (the
            // next slice of a sliced picture), as the surfaces cut a piece's position and size each on its
            // own.
            const Rect r = Place(go).rect;
            const float x0 = std::round(r.x), y0 = std::round(r.y);
            const Rect edge{x0, y0, std::round(r.xMax()) - x0, std::round(r.yMax()) - y0};
            mClip = mClipped ? Overlap(mClip, edge) : edge;
            mClipped = true;
        }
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
    mClip = outerClip;
    mClipped = outerClipped;
}

bool SceneDrawer::Clip(PictureRect& src, Rect& dst, const Placement& at) const {
    if (!mClipped) return true;
    if (mClip.width <= 0.0f || mClip.height <= 0.0f) return false;
    if (at.angle != 0.0f) {
        // A turned piece cannot be cut to an upright rectangle: it is left out when it lies wholly outside
        // and drawn whole otherwise (a wobble at the edge of a view oversteps it a little).
        const Rect b = Bounds(dst, at);
        return b.x < mClip.xMax() && b.xMax() > mClip.x && b.y < mClip.yMax() && b.yMax() > mClip.y;
    }
    // The surface mirrors `dst` inside the placement's rectangle: cut it to the mask mirrored the same way.
    Rect clip = mClip;
    if (at.flipX) clip.x = at.rect.x + (at.rect.xMax() - mClip.xMax());
    if (at.flipY) clip.y = at.rect.y + (at.rect.yMax() - mClip.yMax());
    if (dst.x >= clip.x && dst.y >= clip.y && dst.xMax() <= clip.xMax() && dst.yMax() <= clip.yMax())
        return true;
    const Rect cut = Overlap(dst, clip);
    if (cut.width <= 0.0f || cut.height <= 0.0f || dst.width <= 0.0f || dst.height <= 0.0f) return false;
    // The picture's columns run left to right over `dst`, its rows from the top down.
    const float sx = src.w / dst.width;
    const float sy = src.h / dst.height;
    src = {src.x + (cut.x - dst.x) * sx, src.y + (dst.yMax() - cut.yMax()) * sy, cut.width * sx,
           cut.height * sy};
    dst = cut;
    return true;
}

bool SceneDrawer::EmitSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at, Color c) {
    if (!Clip(src, dst, at)) return true;
    return mSurface->DrawSprite(sprite, src, dst, at, c);
}

void SceneDrawer::EmitFill(Rect dst, const Placement& at, Color c) {
    PictureRect unit{0, 0, 1, 1};
    if (Clip(unit, dst, at)) mSurface->Fill(dst, at, c);
}

void SceneDrawer::EmitText(const SetText& text, Rect dst, const Placement& at, Color c) {
    PictureRect src{0, 0, static_cast<float>(text.width), static_cast<float>(text.height)};
    if (Clip(src, dst, at)) mSurface->DrawText(text, src, c, dst, at);
}

void SceneDrawer::NoteButton(const Button& b) {
    if (b.transition != Button::Transition::ColorTint || !b.enabled()) return;
    const Image* target = b.targetGraphic.get();
    if (!target) return;
    if (!b.interactable)
        mTints.emplace_back(target, b.disabledColor);
    else if (PointerInput::pressed() == &b)
        mTints.emplace_back(target, b.pressedColor);
}

Color SceneDrawer::TintOf(const Image& image) const {
    for (const auto& [target, tint] : mTints)
        if (target == &image) return tint;
    return Color::White();
}

void SceneDrawer::DrawImage(const GameObject& go, const Image& image) {
    const Placement at = Place(go);
    if (at.rect.width <= 0.0f || at.rect.height <= 0.0f) return;
    Color c = Multiply(image.color(), TintOf(image));
    c.a *= mAlpha;
    const float fill = Clamp01(image.fillAmount);
    if (c.a <= 0.0f || fill <= 0.0f) return;

    const Sprite* sprite = image.sprite();
    if (!sprite) {
        Rect dst = at.rect;
        PictureRect unit{0, 0, 1, 1};
        if (ClipRight(unit, dst, at.rect.x + at.rect.width * fill) && !Empty(unit, dst)) EmitFill(dst, at, c);
        return;
    }
    const float* border = sprite->border;
    const bool hasBorder = border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    if (!image.sliced || !hasBorder) {
        Rect dst = image.preserveAspect ? FitAspect(at.rect, *sprite, go.pivot()) : at.rect;
        const Vec2 o = image.textureOffset;
        if (o.x != std::floor(o.x) || o.y != std::floor(o.y)) {
            DrawScrolled(*sprite, dst, o, fill, at, c);
            return;
        }
        PictureRect src = Whole(*sprite);
        if (ClipRight(src, dst, dst.x + dst.width * fill) && !Empty(src, dst))
            EmitSprite(*sprite, src, dst, at, c);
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
        const float f = r.width / (wl + wr);
        wl *= f;
        wr *= f;
    }
    if (hb + ht > r.height) {
        const float f = r.height / (hb + ht);
        hb *= f;
        ht *= f;
    }
    const int srcX[4] = {0, L, W - R, W};
    const int srcY[4] = {0, T, H - B, H};  // picture rows, top first
    // Whole-pixel edges, shared by neighbouring pieces: fractional ones are rounded piece by piece when drawn
    // and can leave a one-pixel gap between slices.
    const float dstX[4] = {std::round(r.x), std::round(r.x + wl), std::round(r.xMax() - wr),
                           std::round(r.xMax())};
    const float dstY[4] = {std::round(r.yMax()), std::round(r.yMax() - ht), std::round(r.y + hb),
                           std::round(r.y)};  // world, top first
    const float limit = r.x + r.width * fill;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            PictureRect src{static_cast<float>(srcX[col]), static_cast<float>(srcY[row]),
                            static_cast<float>(srcX[col + 1] - srcX[col]),
                            static_cast<float>(srcY[row + 1] - srcY[row])};
            Rect dst{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
            if (!ClipRight(src, dst, limit) || Empty(src, dst)) continue;
            if (!EmitSprite(*sprite, src, dst, at, c)) return;
        }
    }
}

void SceneDrawer::DrawScrolled(const Sprite& sprite, Rect dst, Vec2 offset, float fill, const Placement& at,
                               Color c) {
    // The picture is sampled from `offset` on and wraps round: the rectangle's left part shows the picture
    // from ox to its right edge, the rest shows it from its left edge to ox; likewise upward from oy.
    const float ox = offset.x - std::floor(offset.x);
    const float oy = offset.y - std::floor(offset.y);
    const int W = sprite.width;
    const int H = sprite.height;
    const int splitCol = std::clamp(static_cast<int>(std::lround(ox * static_cast<float>(W))), 0, W);
    // Picture rows run from the top; the part of the picture above oy (counted from the bottom) is rows 0 to
    // this one.
    const int splitRow = std::clamp(static_cast<int>(std::lround((1.0f - oy) * static_cast<float>(H))), 0, H);
    struct Span {
        float from, to;  // fraction of the rectangle
        int src0, src1;  // picture columns or rows
    };
    const Span cols[2] = {{0.0f, 1.0f - ox, splitCol, W}, {1.0f - ox, 1.0f, 0, splitCol}};
    const Span rows[2] = {{0.0f, 1.0f - oy, 0, splitRow}, {1.0f - oy, 1.0f, splitRow, H}};  // from the bottom
    const float limit = dst.x + dst.width * fill;
    for (const Span& row : rows) {
        for (const Span& col : cols) {
            if (col.to <= col.from || row.to <= row.from) continue;
            PictureRect src{static_cast<float>(col.src0), static_cast<float>(row.src0),
                            static_cast<float>(col.src1 - col.src0), static_cast<float>(row.src1 - row.src0)};
            // A sliver thinner than one picture column still shows that column, and the pieces meet on whole
            // pixels: fractional edges are rounded piece by piece and would leave a gap between them.
            if (src.w <= 0.0f)
                src = {static_cast<float>(col.src0 > 0 ? col.src0 - 1 : 0), src.y, 1.0f, src.h};
            if (src.h <= 0.0f)
                src = {src.x, static_cast<float>(row.src0 > 0 ? row.src0 - 1 : 0), src.w, 1.0f};
            const float x0 = std::round(dst.x + dst.width * col.from);
            const float x1 = std::round(dst.x + dst.width * col.to);
            const float y0 = std::round(dst.y + dst.height * row.from);
            const float y1 = std::round(dst.y + dst.height * row.to);
            Rect piece{x0, y0, x1 - x0, y1 - y0};
            if (!ClipRight(src, piece, limit) || Empty(src, piece)) continue;
            if (!EmitSprite(sprite, src, piece, at, c)) return;
        }
    }
}

void SceneDrawer::DrawParticles(const GameObject& go, const ParticleEmitter& emitter) {
    if (emitter.particles().empty()) return;
    const Sprite* sprite = emitter.sprite;
    const PictureRect src = sprite ? Whole(*sprite) : PictureRect{0, 0, 1, 1};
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
        if (Empty(src, place.rect)) continue;
        if (!sprite)
            EmitFill(place.rect, place, c);
        else if (!EmitSprite(*sprite, src, place.rect, place, c))
            return;
    }
}

void SceneDrawer::DrawText(const GameObject& go, const Text& text) {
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

    SetText set;
    if (!mSurface->Set(text.text(), style, set) || set.width <= 0 || set.height <= 0) return;
    const Rect& r = at.rect;
    const float pad = static_cast<float>(set.pad);
    const float w = static_cast<float>(set.width) * stretch;
    const float h = static_cast<float>(set.height);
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
    EmitText(set, Rect{x, top - h, w, h}, at, c);
}

}  // namespace engine
