/*
 * Renders styled text into textures and caches them, most recently used first. Get builds a key
 * from the text and style and, on a miss, has Render choose a size, break the lines and compose
 * glyphs and outline in one surface. Open must succeed before anything else. Each weight shares a
 * single font whose size and outline are changed in place, so measuring and drawing must follow
 * the Font call that set them up. Get does not evict: its pointers stay good until Evict drops
 * their entries.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/sdl/Utf8.h"

namespace engine {

namespace {
constexpr size_t kMaxTexts = 256;
// 32 MiB, counted as four bytes per texture pixel. Passing either this or the entry limit is
// enough to start evicting.
constexpr size_t kMaxTextBytes = size_t{32} << 20;
// Best fit does not shrink below this, unless the style itself asks for a smaller size.
constexpr int kMinFitSize = 6;

// Characters of the East Asian blocks, between which a line may break without a space. The ranges
// include their punctuation, so 0xff0c is both wide and closing, and NextBreak has to ask
// ClosesPhrase as well.
bool IsWide(uint32_t cp) {
    return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) ||
           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xff00 && cp <= 0xffef) ||
           (cp >= 0x20000 && cp <= 0x2fa1f);
}

// Punctuation that must not begin a line: it stays with the character before it.
bool ClosesPhrase(uint32_t cp) {
    switch (cp) {
        case ',':
        case '.':
        case '!':
        case '?':
        case ';':
        case ':':
        case ')':
        case ']':
        case '}':
        case '%':
        // From here on come the ideographic comma and full stop, the closing CJK brackets and the
        // full-width forms of the marks above; 0x2026 is the ellipsis.
        case 0x3001:
        case 0x3002:
        case 0x300b:
        case 0x300d:
        case 0x300f:
        case 0x3011:
        case 0xff01:
        case 0xff09:
        case 0xff0c:
        case 0xff0e:
        case 0xff1a:
        case 0xff1b:
        case 0xff1f:
        case 0x2026:
            return true;
        default:
            return false;
    }
}

// The end of the piece of text starting at `i` that must stay on one line: a word with its trailing spaces,
// or one wide character, each with the closing punctuation that follows it.
size_t NextBreak(std::string_view s, size_t i) {
    // Needs `i` inside the text. In "Hello, world" the piece from 0 ends at 7, behind the comma
    // and the space. Each following character is decoded with a copy of the index, so one that
    // belongs to the next piece is not consumed.
    size_t j = i;
    uint32_t first = DecodeUtf8(s, j);
    if (!IsWide(first) && first != ' ') {
        while (j < s.size()) {
            size_t k = j;
            uint32_t cp = DecodeUtf8(s, k);
            // A word also ends where a wide character begins, except for a wide closing mark,
            // which stays attached to the word.
            if (cp == ' ' || (IsWide(cp) && !ClosesPhrase(cp))) break;
            j = k;
        }
    } else {
        while (j < s.size()) {
            size_t k = j;
            if (!ClosesPhrase(DecodeUtf8(s, k))) break;
            j = k;
        }
    }
    while (j < s.size() && s[j] == ' ')
        ++j;
    return j;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

// Rounds to the nearest step, so 0.5 becomes 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// About a fourteenth of the size, at least one pixel: size 24 gives 2, size 14 gives 1, and size 6
// would round to 0 but gets 1.
int OutlineFor(int size) {
    return std::max(1, static_cast<int>(std::lround(size / 14.0)));
}

// `src` over `dst` at (x, y), both ARGB8888 without premultiplied alpha: SDL's own blending would darken the
// anti-aliased edges on a clear background.
void Over(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* srow =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
        auto* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            uint32_t s = srow[sx];
            uint32_t sa = s >> 24u;
            if (sa == 0) continue;
            uint32_t d = drow[dx];
            uint32_t da = d >> 24u;
            // An opaque source hides what lies below, and a clear destination has no colour worth
            // mixing in, so both cases copy the pixel as it is.
            if (sa == 255 || da == 0) {
                drow[dx] = s;
                continue;
            }
            // Out alpha and colour in 0..255 fixed point.
            uint32_t keep = da * (255 - sa) / 255;
            // Not zero, since sa is above zero here, so the division is sound. White at alpha 128
            // over opaque black: keep is 127, oa is 255 and each channel becomes 255 * 128 / 255 =
            // 128.
            uint32_t oa = sa + keep;
            auto mix = [&](unsigned shift) {
                uint32_t sc = (s >> shift) & 0xffu;
                uint32_t dc = (d >> shift) & 0xffu;
                return ((sc * sa + dc * keep) / oa) << shift;
            };
            drow[dx] = (oa << 24u) | mix(16) | mix(8) | mix(0);
        }
    }
}

// TTF surfaces come as ARGB8888 today; convert anything else so that Over can read it.
SDL_Surface* AsArgb(SDL_Surface* s) {
    // Takes over `s`: it is freed once converted, and the caller frees what comes back. Null
    // passes through, and a failed conversion gives null too.
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}
}  // namespace

TextRenderer::~TextRenderer() {
    for (Entry& e : mLru)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    for (Weight& w : mWeights)
        if (w.font) TTF_CloseFont(w.font);
}

bool TextRenderer::Open(std::string& error) {
    if (!FindFont(false, mRegular, error)) return false;
    std::string boldError;
    // A missing bold face is no failure. It is used only when it does not lose the Chinese
    // characters the regular face has and is really another face; otherwise Font thickens the
    // regular one.
    mHasBold = FindFont(true, mBold, boldError) && (mBold.coversChinese || !mRegular.coversChinese) &&
               !(mBold.path == mRegular.path && mBold.index == mRegular.index);
    // Opens the regular font now so that an unreadable file is reported here. The size is
    // provisional, as later calls change it.
    if (!Font(24, false, 0)) {
        error = "cannot open font " + mRegular.path + ": " + TTF_GetError();
        return false;
    }
    if (!mRegular.coversChinese)
        Log::Warning("text font " + mRegular.path +
                     " has no Chinese characters; Chinese texts will not show");
    return true;
}

// Returns the same font object for every size of a weight, so a pointer obtained for size 20
// measures at 12 after a call for 12. When resizing fails the recorded size stays as it was, and
// the next call tries again.
TTF_Font* TextRenderer::Font(int size, bool bold, int outline) {
    Weight& w = mWeights[bold ? 1 : 0];
    if (!w.font) {
        // The bold face opens with the first bold text.
        const bool ownBoldFace = bold && mHasBold;
        const FontFace& face = ownBoldFace ? mBold : mRegular;
        w.font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
        if (!w.font) return nullptr;
        if (bold && !ownBoldFace) TTF_SetFontStyle(w.font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(w.font, TTF_HINTING_LIGHT);
        w.size = size;
    }
    if (w.size != size) {
        if (TTF_SetFontSize(w.font, size) != 0) return nullptr;
        w.size = size;
    }
    if (w.outline != outline) {
        TTF_SetFontOutline(w.font, outline);
        w.outline = outline;
    }
    return w.font;
}

int TextRenderer::Width(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    // SDL_ttf needs a terminated string, which a view into a longer text is not. The member buffer
    // is reused between calls, so `text` must not point into it.
    mScratch.assign(text);
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(font, mScratch.c_str(), &w, &h) == 0 ? w : 0;
}

// Yields at least one line for any text, and an empty one for each blank line: "a\n\nb" gives
// three. The callers rely on that when they compute lines.size() - 1.
void TextRenderer::Layout(TTF_Font* font, const std::string& text, int wrapWidth,
                          std::vector<std::string>& lines) {
    lines.clear();
    std::string_view rest(text);
    while (true) {
        size_t nl = rest.find('\n');
        std::string_view para = rest.substr(0, nl);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapWidth <= 0 || Width(font, para) <= wrapWidth) {
            lines.emplace_back(para);
        } else {
            std::string line;
            for (size_t i = 0; i < para.size();) {
                size_t j = NextBreak(para, i);
                std::string_view piece = para.substr(i, j - i);
                size_t keep = line.size();
                line.append(piece);
                // The joined line is measured afresh, without trailing spaces, so a space at the
                // edge does not force a break. The first piece of a line stays even when it is too
                // wide alone; it then sticks out instead of looping or vanishing.
                if (keep > 0 && Width(font, TrimRight(line)) > wrapWidth) {
                    line.resize(keep);
                    lines.emplace_back(TrimRight(line));
                    line.assign(TrimLeft(piece));
                }
                i = j;
            }
            lines.emplace_back(TrimRight(line));
        }
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
}

void TextRenderer::Wrap(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                        std::vector<std::string>& lines) {
    lines.clear();
    // Without a font the result stays empty, unlike Layout's at least one line.
    if (TTF_Font* f = Font(std::max(pixelSize, 1), bold, 0)) Layout(f, text, wrapWidth, lines);
}

int TextRenderer::FitSize(const std::string& text, const TextStyle& style) {
    auto fits = [&](int size) {
        TTF_Font* f = Font(size, style.bold, 0);
        // Claiming a fit ends the search early; Render then asks for the font itself and returns
        // an empty image if that fails too.
        if (!f) return true;
        Layout(f, text, style.wrapWidth, mLines);
        int widest = 0;
        for (const std::string& l : mLines)
            widest = std::max(widest, Width(f, l));
        const int pad = style.outline ? OutlineFor(size) : 0;
        const int step = std::max(TTF_FontLineSkip(f), TTF_FontHeight(f));
        // Must match the height Render computes, edges included, or a size accepted here would
        // overflow its box there.
        const int tall = static_cast<int>(mLines.size() - 1) * step + TTF_FontHeight(f) + 2 * pad;
        return (style.wrapWidth <= 0 || widest + 2 * pad <= style.wrapWidth) &&
               (style.boxHeight <= 0 || tall <= style.boxHeight);
    };
    int hi = std::max(style.pixelSize, 1);
    int lo = std::min(kMinFitSize, hi);
    if (fits(hi)) return hi;
    if (!fits(lo)) return lo;
    // Throughout, `lo` fits and `hi` does not. If 15 is the largest that fits of 20, the tries are
    // 20, 6, 13, 16, 14, 15. This assumes that a size above one that fails fails as well.
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

// The text, a zero byte, then the raw bytes of the style. Whatever changes the pixels Render makes
// has to be in here, or two different images would share an entry.
void TextRenderer::MakeKey(const std::string& text, const TextStyle& style) {
    mKey.assign(text);
    mKey.push_back('\0');
    auto put = [&](const auto& v) { mKey.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(style.pixelSize);
    put(style.wrapWidth);
    // The box height matters only to best fit; otherwise it is written as zero, so that texts
    // differing in nothing else share one image.
    put(style.bestFit ? style.boxHeight : 0);
    put(static_cast<uint8_t>((style.bold ? 1 : 0) | (style.outline ? 2 : 0) | (style.bestFit ? 4 : 0)));
    put(static_cast<uint8_t>(style.align));
    if (style.outline) {
        // Outlined text bakes its colours; plain text is tinted when drawn, so its colour is no part of the
        // key.
        for (Color c : {style.color, style.outlineColor}) {
            put(Byte(c.r));
            put(Byte(c.g));
            put(Byte(c.b));
        }
    }
}

const TextImage* TextRenderer::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return nullptr;
    MakeKey(text, style);
    auto it = mEntries.find(mKey);
    if (it != mEntries.end()) {
        // Moves the entry to the front without copying it, so the iterators in the map and
        // pointers handed out earlier stay valid.
        mLru.splice(mLru.begin(), mLru, it->second);
        return it->second->image.texture ? &it->second->image : nullptr;
    }
    Entry e;
    e.key = mKey;
    // A failed rendering is stored too, and later requests for it get null without another attempt
    // until it is evicted.
    e.image = Render(text, style);
    e.bytes = static_cast<size_t>(e.image.width) * static_cast<size_t>(e.image.height) * 4;
    mBytes += e.bytes;
    mLru.push_front(std::move(e));
    mEntries.emplace(mLru.front().key, mLru.begin());
    return mLru.front().image.texture ? &mLru.front().image : nullptr;
}

void TextRenderer::Evict() {
    // The newest entry always stays: it is the likeliest to be drawn again.
    while (mLru.size() > 1 && (mLru.size() > kMaxTexts || mBytes > kMaxTextBytes)) {
        Entry& old = mLru.back();
        if (old.image.texture) SDL_DestroyTexture(old.image.texture);
        mBytes -= old.bytes;
        // The map entry goes first, while the list node holding its key is still alive.
        mEntries.erase(old.key);
        mLru.pop_back();
    }
}

TextImage TextRenderer::Render(const std::string& text, const TextStyle& style) {
    TextImage out;
    const int size = style.bestFit ? FitSize(text, style) : style.pixelSize;
    TTF_Font* font = Font(size, style.bold, 0);
    if (!font) return out;
    const int outline = style.outline ? OutlineFor(size) : 0;

    std::vector<std::string> lines;
    Layout(font, text, style.wrapWidth, lines);
    const Color white = Color::White();
    // Plain text is drawn white so that tinting the texture can give any colour. Outlined text has
    // two colours, which one tint could not produce, so both are baked in.
    const Color& fill = style.outline ? style.color : white;
    const SDL_Color fillColor{Byte(fill.r), Byte(fill.g), Byte(fill.b), 255};
    const SDL_Color edgeColor{Byte(style.outlineColor.r), Byte(style.outlineColor.g),
                              Byte(style.outlineColor.b), 255};

    // The faces and the metrics first, then the edges: the one font of the weight takes the outline last.
    std::vector<SDL_Surface*> faces(lines.size(), nullptr);
    std::vector<SDL_Surface*> edges(lines.size(), nullptr);
    int widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A blank line keeps null surfaces but still counts in the height, and so leaves its gap.
        if (lines[i].empty()) continue;
        faces[i] = AsArgb(TTF_RenderUTF8_Blended(font, lines[i].c_str(), fillColor));
        if (faces[i]) widest = std::max(widest, faces[i]->w);
    }
    const int step = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
    const int lineHeight = TTF_FontHeight(font);
    if (outline > 0) {
        // This changes the very font that `font` points to, so nothing may be measured or drawn
        // through `font` after it.
        TTF_Font* outlineFont = Font(size, style.bold, outline);
        for (size_t i = 0; i < lines.size() && outlineFont; ++i)
            if (!lines[i].empty())
                edges[i] = AsArgb(TTF_RenderUTF8_Blended(outlineFont, lines[i].c_str(), edgeColor));
        // A width of zero skips the canvas below, so the text gives no image rather than one
        // without its edges.
        if (!outlineFont) widest = 0;
    }
    const int width = widest + 2 * outline;
    // Three lines with step 30, line height 28 and outline 2 take 2 * 30 + 28 + 4 = 92 pixels.
    const int height = static_cast<int>(lines.size() - 1) * step + lineHeight + 2 * outline;
    SDL_Surface* canvas =
        widest > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (canvas) {
        SDL_FillRect(canvas, nullptr, 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!faces[i]) continue;
            // Aligned within the widest line: with widest 100 and a face of 60, centre gives 20
            // and right gives 40.
            int x = style.align == TextAlign::Left     ? 0
                    : style.align == TextAlign::Centre ? (widest - faces[i]->w) / 2
                                                       : widest - faces[i]->w;
            int y = static_cast<int>(i) * step;
            // The edge goes below the face. Its glyphs reach `outline` pixels further on each
            // side, so the face is shifted by that much to sit in the middle.
            if (edges[i]) Over(canvas, edges[i], x, y);
            Over(canvas, faces[i], x + outline, y + outline);
        }
        out.texture = SDL_CreateTextureFromSurface(mRenderer, canvas);
        if (out.texture) {
            SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
            out.width = width;
            out.height = height;
            out.pad = outline;
            out.baked = style.outline;
        } else {
            Log::Error(std::string("cannot make a texture for a text: ") + SDL_GetError());
        }
        SDL_FreeSurface(canvas);
    }
    // Lines without a surface hold null, which SDL_FreeSurface accepts.
    for (SDL_Surface* s : faces)
        SDL_FreeSurface(s);
    for (SDL_Surface* s : edges)
        SDL_FreeSurface(s);
    return out;
}

}  // namespace engine
