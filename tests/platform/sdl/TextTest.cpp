/*
 * Checks how texts are measured, wrapped, shrunk and drawn, against whichever font the machine
 * offers. The first tests need only a TextRenderer without a renderer behind it: they open its
 * face and compare its line breaks and fitted sizes with widths measured directly through SDL_ttf.
 * The later ones build labels under a scaled canvas, take a screenshot and look for pixels that
 * differ from the background. Expected widths are measured at run time, while expected positions
 * are pixel ranges with some slack, because glyph shapes depend on the font.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlTestWorld.h"
#include "platform/sdl/TextRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::PixelCanvas;
using engine::TextAnchor;
using Lines = std::vector<std::string>;

namespace {

class TextTest : public testing_support::SdlTestWorld {
  protected:
    void SetUp() override {
        SdlTestWorld::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be asked for here;
        // otherwise a skipped test would go on to open a font.
        if (IsSkipped()) return;
        std::string error;
        ASSERT_TRUE(text->Open(error)) << error;
    }
    void TearDown() override {
        text.reset();  // its fonts close before the backend stops the font library
        SdlTestWorld::TearDown();
    }
    // Wraps at size 20, the size Width measures at, so the widths given to it and the lines it
    // returns are comparable.
    Lines Wrap(const std::string& s, int width) {
        Lines lines;
        text->Wrap(s, 20, false, width, lines);
        return lines;
    }
    // Opens the face the renderer chose, by the same path and index, as a separate handle that is
    // closed before returning. Measuring another face would make the expected breaks meaningless.
    int Width(const std::string& s) {
        TTF_Font* f = TTF_OpenFontIndex(text->face().path.c_str(), 20, text->face().index);
        int w = 0, h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        TTF_CloseFont(f);
        return w;
    }

    // Only measuring: no renderer needed.
    std::unique_ptr<engine::TextRenderer> text = std::make_unique<engine::TextRenderer>(nullptr);
};

TEST_F(TextTest, TheFontCoversChinese) {
    EXPECT_TRUE(text->face().coversChinese) << text->face().path;
    EXPECT_TRUE(engine::FaceCovers(text->face(), "\xe5\x85\xb3\xe5\x8d\xa1 0123456789 Level"));  // "关卡"
}

TEST_F(TextTest, LinesBreakAtSpacesBetweenChineseCharactersAndAtLineFeeds) {
    const std::string cheng = "\xe6\x88\x90", gong = "\xe5\x8a\x9f", le = "\xe4\xba\x86",
                      hao = "\xe5\xa5\xbd";
    const std::string stop = "\xe3\x80\x82";  // "。"
    // Two pixels of slack let two characters fit for certain, while a third, about 20 pixels wide
    // at this size, cannot.
    const int twoWide = Width(cheng + gong) + 2;
    struct Case {
        std::string text;
        int width;
        Lines expected;
    };
    // The space at a break belongs to neither line. Width 0 turns wrapping off, and a word wider
    // than the line stays whole. A double space inside a line survives, "\r\n" counts as one
    // break, and the second "\n" yields an empty line. Five Chinese characters at two to a line
    // give 2, 2 and 1. Bytes that are not UTF-8 pass through unchanged.
    const Case cases[] = {
        {"tap to play again", Width("tap to play") + 2, {"tap to play", "again"}},
        {"tap to play again", 0, {"tap to play again"}},
        {"unbreakable", 10, {"unbreakable"}},
        {"one\ntwo  three", 1000, {"one", "two  three"}},
        {"one\r\n\nthree", 1000, {"one", "", "three"}},
        {cheng + gong + le + stop + hao, twoWide, {cheng + gong, le + stop, hao}},
        {"Level " + cheng + gong, Width("Level " + cheng) + 2, {"Level " + cheng, gong}},
        {"\xff\xfe broken", 1000, {"\xff\xfe broken"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrap(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    engine::TextStyle style;
    style.pixelSize = 100;
    style.bestFit = true;
    // The box is exactly as wide as the digits at 20 pixels, so with height to spare the width
    // alone decides, and the search from 100 must stop at 20.
    style.wrapWidth = Width("1234567890");  // at 20 pixels
    style.boxHeight = 1000;
    EXPECT_EQ(text->FitSize("1234567890", style), 20);
    // No readable line is 5 pixels high, so the result is the lower limit of 6 even though the
    // text still does not fit.
    style.boxHeight = 5;
    EXPECT_EQ(text->FitSize("1234567890", style), 6) << "no smaller than the least readable size";
    style.wrapWidth = 0;
    style.boxHeight = 0;
    EXPECT_EQ(text->FitSize("1234567890", style), 100) << "no box, no shrinking";
}

// Where a text's glyphs fell in the screenshot: the box around the pixels that are not background.
struct Ink {
    // Starts as an inverted box, so the first pixel found sets all four edges. With no ink, left
    // stays above right, and a loop from left to right runs zero times.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

// x1 and y1 are exclusive, while the edges in the returned box are inclusive. Rows count down from
// the top of the shot.
Ink InkIn(const PixelCanvas& shot, int x0, int y0, int x1, int y1, uint32_t background) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Only the low 24 bits are compared, so the top byte of a pixel cannot turn background
            // into ink.
            if ((shot.Get(x, y) & 0xffffffu) == (background & 0xffffffu)) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.count;
        }
    }
    return ink;
}

TEST_F(TextTest, TextsSitInTheirBoxesAsAligned) {
    GameObject* canvas = scene().CreateUI("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({360, 640});
    // y counts upwards from the canvas centre: 260 puts the centre at row 320 - 260 = 60, and a
    // height of 100 makes that rows 10 to 110. Across, 180 - 150 and 180 + 150 give the edges 30
    // and 330 used below.
    auto label = [&](const char* name, float y, const std::string& s, TextAnchor anchor, bool panel = false) {
        GameObject* go = scene().CreateUI(name, canvas);
        go->sizeDelta({300, 100});
        go->anchoredPosition({0, y});
        if (panel) go->AddComponent<engine::Image>()->color(Color::Grey());
        auto* t = go->AddComponent<engine::Text>();
        t->text(s);
        t->color(Color::White());
        t->fontSize = 24;
        t->alignment = anchor;
        return t;
    };
    // Boxes 300 x 100 centred at x 180, PNG rows 10-110, 130-230, 250-350, 370-470, 490-590.
    label("Wrapped", 260, "Break every brick and a fever showers the board with coins",
          TextAnchor::UpperLeft);
    label("Corner", 140, "99", TextAnchor::LowerRight);
    engine::Text* fit = label("Fit", 20, "1234567890", TextAnchor::MiddleCenter);
    // 200 pixels cannot fit a box 100 high, so the text lands inside it only if best fit shrinks
    // it.
    fit->fontSize = 200;
    fit->bestFit = true;
    engine::Text* outlined = label("Outlined", -100, "Bold 3", TextAnchor::MiddleCenter, true);
    outlined->fontSize = 60;
    outlined->bold = true;
    outlined->outline = true;
    outlined->color(Color{1, 1, 0, 1});
    engine::Text* faded = label("Faded", -220, "88", TextAnchor::MiddleCenter);
    faded->color(Color{1, 1, 1, 0.5f});
    Frames(1);
    PixelCanvas shot = Shot("texts");
    const uint32_t black = 0xff000000u;

    // The strips meet at rows 120, 240, 360 and 480, in the middle of the gaps between boxes, so
    // ink that runs slightly over its box is still measured with its own text.
    Ink wrapped = InkIn(shot, 0, 0, 360, 120, black);
    EXPECT_GE(wrapped.left, 30) << "left aligned at the box's left edge";
    EXPECT_LE(wrapped.left, 34);
    EXPECT_LE(wrapped.right, 330) << "wrapped inside the box";
    EXPECT_LE(wrapped.top, 20) << "from the top";
    EXPECT_GT(wrapped.bottom - wrapped.top, 60) << "on several lines";

    Ink corner = InkIn(shot, 0, 120, 360, 240, black);
    EXPECT_GE(corner.right, 322);
    EXPECT_LE(corner.right, 330);
    EXPECT_GE(corner.bottom, 215) << "down in the lower right corner";
    EXPECT_LE(corner.bottom, 230);
    EXPECT_GT(corner.left, 250);

    Ink fitted = InkIn(shot, 0, 240, 360, 360, black);
    EXPECT_GT(fitted.count, 200);
    EXPECT_GE(fitted.left, 30) << "best fit keeps it inside the box";
    EXPECT_LE(fitted.right, 330);
    EXPECT_GT(fitted.right - fitted.left, 200) << "and as big as fits";

    // On its grey panel: yellow letters, and round them a dark outline where the panel was.
    const uint32_t grey = 0xff808080u;
    Ink bold = InkIn(shot, 0, 360, 360, 480, grey);
    int yellow = 0, dark = 0;
    for (int y = bold.top; y <= bold.bottom; ++y) {
        for (int x = bold.left; x <= bold.right; ++x) {
            // Only fully covered letter pixels are exact yellow; blended edges are not counted.
            // Yellow fails the dark test by its red of 255, and the panel's grey by its 128.
            uint32_t p = shot.Get(x, y) & 0xffffffu;
            yellow += p == 0xffff00u;
            dark += ((p >> 16u) & 0xffu) < 40 && (p & 0xffu) < 40;
        }
    }
    EXPECT_GT(yellow, 300);
    EXPECT_GT(dark, 300);
    EXPECT_GT(bold.right - bold.left, 150);

    Ink half = InkIn(shot, 0, 480, 360, 600, black);
    // Edge pixels are blended darker, so the brightest one shows the letter's real opacity: 0.5 *
    // 255 is about 128. Without ink the loops do not run, and 0 fails the check.
    uint32_t brightest = 0;
    for (int y = half.top; y <= half.bottom; ++y)
        for (int x = half.left; x <= half.right; ++x)
            brightest = std::max(brightest, shot.Get(x, y) & 0xffu);
    EXPECT_NEAR(static_cast<int>(brightest), 128, 3) << "half transparent white over black";
}

}  // namespace

// The texts of a frame are all set before any is drawn: a frame with more texts than are kept still draws
// every one of them, the first set as well as the last.
TEST_F(TextTest, AFrameWithMoreTextsThanAreKeptDrawsThemAll) {
    GameObject* canvas = scene().CreateUI("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({360, 640});
    constexpr int kColumns = 12;
    constexpr int kCount = 300;  // more than the 256 texts kept
    std::vector<GameObject*> cells;
    for (int i = 0; i < kCount; ++i) {
        GameObject* go = scene().CreateUI("T" + std::to_string(i), canvas);
        go->anchors({0, 1}, {0, 1});
        go->pivot({0, 1});
        go->sizeDelta({80, 60});
        // Anchor and pivot are both the top left corner and y points up, so lower rows need a
        // negative y: text 13 is in column 1, row 1, at (80, -60).
        go->anchoredPosition({static_cast<float>(i % kColumns) * 80, -static_cast<float>(i / kColumns) * 60});
        auto* t = go->AddComponent<engine::Text>();
        t->text(std::to_string(i));
        t->color(Color::White());
        t->fontSize = 36;
        cells.push_back(go);
    }
    const PixelCanvas shot = Shot("many-texts");
    // Collecting the numbers first gives one failure that names each missing text.
    std::string missing;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Screen rows run down, the world's up.
        const engine::Rect r = cells[i]->worldRect();
        const int x = static_cast<int>(r.x);
        // The rectangle's top edge is yMax in world terms, so its distance from the shot's height
        // is the first pixel row.
        const int y = shot.height - static_cast<int>(r.yMax());
        if (InkIn(shot, x, y, static_cast<int>(r.xMax()), y + static_cast<int>(r.height), 0xff000000u)
                .count == 0)
            missing += " " + std::to_string(i);
    }
    EXPECT_EQ(missing, "") << "texts not drawn";
}
