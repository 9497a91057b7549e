#pragma once

#include <string>
#include <vector>

namespace engine {

// A face in a font file (collections such as .ttc hold several faces, one per index).
struct FontFace {
    std::string path;
    int index = 0;
    bool coversChinese = false;
};

// Font files known to hold Chinese, tried in order when fontconfig finds none (Debian, Android, other Linux).
const std::vector<std::string>& KnownChineseFontPaths(bool bold);

// Finds the font for the game's texts: fontconfig's best match for "sans-serif:lang=zh-cn" (bold asks for a
// bold weight), else the first known path that opens and holds Chinese, else any sans-serif face (English
// will show, Chinese will not). False with `error` listing what was tried when there is no font at all. Needs
// TTF_Init.
bool FindFont(bool bold, FontFace& out, std::string& error);
// Whether the face holds glyphs for every character of the UTF-8 text. Needs TTF_Init.
bool FaceCovers(const FontFace& face, const std::string& utf8);

}  // namespace engine
