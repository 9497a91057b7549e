#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/TextStyle.h"
#include "platform/sdl/FontLocator.h"

namespace engine {

// A set text as a texture. Plain text is drawn white and tinted by the caller (so a colour fade reuses it);
// outlined text carries its two colours in its pixels and takes only the alpha.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Outline thickness around the glyphs; the text's own box starts this far in.
    int pad = 0;
    bool baked = false;
};

// Sets texts with one font that covers Chinese: one open TTF font per weight, set texts kept as textures in
// a cache bounded by count and by pixels, the least recently used going first.
class TextRenderer {
  public:
    explicit TextRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Finds the fonts; false with `error` set when there is none.
    bool Open(std::string& error);
    const FontFace& face() const { return mRegular; }

    // The text set in `style`; null for text with nothing to draw or a texture that cannot be made. It stays
    // at least until the next EndFrame: a frame's texts are all set before any of them is drawn.
    const TextImage* Get(const std::string& text, const TextStyle& style);
    // After a drawn frame: lets the oldest texts go while there are too many or they take too much room.
    void EndFrame() { Evict(); }
    // Splits text into lines no wider than `wrapWidth` pixels at `pixelSize`: breaks at spaces, between
    // Chinese characters (never before closing punctuation) and at line feeds.
    void Wrap(const std::string& text, int pixelSize, bool bold, int wrapWidth,
              std::vector<std::string>& lines);
    // The size bestFit settles on: the largest up to `style.pixelSize` at which the text fits its box.
    int FitSize(const std::string& text, const TextStyle& style);

    size_t cachedTexts() const { return mEntries.size(); }

  private:
    // One open font per weight, set to the size and outline of the text at hand: every open face of the
    // large Chinese font reads megabytes of its tables, and texts are set once and kept, so switching costs
    // little.
    struct Weight {
        TTF_Font* font = nullptr;
        int size = 0;
        int outline = 0;
    };
    struct Entry {
        std::string key;
        TextImage image;
        size_t bytes = 0;
    };

    TTF_Font* Font(int size, bool bold, int outline);
    int Width(TTF_Font* font, std::string_view text);
    void Layout(TTF_Font* font, const std::string& text, int wrapWidth, std::vector<std::string>& lines);
    TextImage Render(const std::string& text, const TextStyle& style);
    void MakeKey(const std::string& text, const TextStyle& style);
    void Evict();

    SDL_Renderer* mRenderer;
    FontFace mRegular;
    FontFace mBold;
    bool mHasBold = false;
    Weight mWeights[2];

    std::list<Entry> mLru;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> mEntries;
    size_t mBytes = 0;
    std::string mKey;
    std::string mScratch;
    std::vector<std::string> mLines;
};

}  // namespace engine
