/*
 * Finds a font file and face able to show the game's texts. FindFont asks fontconfig first, then
 * walks a list of known paths, and accepts a face from either only if it opens and has glyphs for
 * the probe characters. If both fail it settles for a sans-serif face that has at least the digit.
 * fontconfig only proposes a file; SDL_ttf, which opens it, has the last word.
 */
#include "platform/sdl/FontLocator.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>

#include "platform/sdl/Utf8.h"

namespace engine {

namespace {
// Two everyday characters of the Chinese texts ("成功") and a digit: a face without them is no use.
constexpr const char* kProbe =
    "\xe6\x88\x90\xe5\x8a\x9f"
    "1";

struct Match {
    std::string path;
    int index = 0;
};

// fontconfig's best match for a pattern; false when it has none.
bool Query(const char* pattern, Match& out) {
    // This configuration belongs to the function, so every path after this point must reach
    // FcConfigDestroy, just as each pattern must be destroyed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    bool found = false;
    if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern))) {
        // Both substitutions have to come before FcFontMatch, which expects a pattern already
        // completed by the configuration's rules and the defaults.
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pat, &result)) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                // The string belongs to `match`, so it is copied before the pattern is destroyed.
                out.path = reinterpret_cast<const char*>(file);
                if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
                out.index = index;
                found = true;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return found;
}

// The face of a collection meant for simplified Chinese ("... SC"), else its first face.
int SimplifiedChineseIndex(const std::string& path) {
    // Opening an index past the last face fails and ends the loop, so a file with fewer than eight
    // faces is no problem. If faces 0 and 1 have other names and face 2 is the first whose family
    // name contains " SC", the result is 2.
    for (int i = 0; i < 8; ++i) {
        TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 16, i);
        if (!f) break;
        const char* family = TTF_FontFaceFamilyName(f);
        // The name is owned by the open font and must be examined before TTF_CloseFont.
        bool sc = family && std::string(family).find(" SC") != std::string::npos;
        TTF_CloseFont(f);
        if (sc) return i;
    }
    return 0;
}

}  // namespace

const std::vector<std::string>& KnownChineseFontPaths(bool bold) {
    static const std::vector<std::string> regular = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/arphic/uming.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/system/fonts/NotoSansCJK-Regular.ttc",
        "/system/fonts/NotoSansSC-Regular.otf",
        "/system/fonts/DroidSansFallback.ttf",
    };
    static const std::vector<std::string> boldPaths = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Bold.otf",
        "/system/fonts/NotoSansCJK-Bold.ttc",
    };
    return bold ? boldPaths : regular;
}

bool FaceCovers(const FontFace& face, const std::string& utf8) {
    TTF_Font* f = TTF_OpenFontIndex(face.path.c_str(), 16, face.index);
    // A missing or unreadable file counts as not covering, which lets FindFont try known paths
    // without checking that they exist.
    if (!f) return false;
    bool all = true;
    // The loop has no step of its own and relies on DecodeUtf8 to move i past each character. It
    // stops at the first missing glyph.
    for (size_t i = 0; i < utf8.size() && all;)
        all = TTF_GlyphIsProvided32(f, DecodeUtf8(utf8, i)) != 0;
    TTF_CloseFont(f);
    return all;
}

bool FindFont(bool bold, FontFace& out, std::string& error) {
    const char* pattern = bold ? "sans-serif:lang=zh-cn:weight=bold" : "sans-serif:lang=zh-cn";
    // Collects what was attempted, for the error message only.
    std::string tried = std::string("fontconfig \"") + pattern + "\"";
    Match m;
    if (Query(pattern, m)) {
        // fontconfig returns its nearest match even when that font lacks the language asked for,
        // so the face is probed before it is accepted.
        FontFace face{m.path, m.index, false};
        face.coversChinese = FaceCovers(face, kProbe);
        if (face.coversChinese) {
            out = face;
            return true;
        }
        tried += " (gave " + m.path + ", which has no Chinese)";
    }
    for (const std::string& path : KnownChineseFontPaths(bold)) {
        FontFace face{path, 0, false};
        // The length test comes first because size() - 4 would wrap around for a shorter path.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ttc") == 0) {
            // Look for the simplified Chinese face only in files that open at all.
            TTF_Font* f = TTF_OpenFont(path.c_str(), 16);
            if (!f) continue;
            TTF_CloseFont(f);
            face.index = SimplifiedChineseIndex(path);
        }
        if (FaceCovers(face, kProbe)) {
            face.coversChinese = true;
            out = face;
            return true;
        }
    }
    tried += ", " + std::to_string(KnownChineseFontPaths(bold).size()) + " known paths";
    // Any text face at all beats no text.
    if (Query(bold ? "sans-serif:weight=bold" : "sans-serif", m)) {
        // coversChinese stays false here, which is how the caller can tell this fallback from a
        // full match.
        FontFace face{m.path, m.index, false};
        if (FaceCovers(face, "1")) {
            out = face;
            return true;
        }
    }
    // `out` has not been written on this path; it is assigned only just before a return of true.
    error = "no font for the game's texts (tried " + tried + " and fontconfig \"sans-serif\")";
    return false;
}

}  // namespace engine
