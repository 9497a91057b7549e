#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlTestWorld.h"
#include "platform/sdl/ShotPixels.h"
#include "platform/sdl/SpriteTextures.h"

using engine::Color;
using engine::GameObject;
using testing_support::At;
using testing_support::Describe;
using testing_support::Rgb;

namespace {

// A small picture with stripes of colour and of see-through pixels, so that a stretched copy shows whether it
// took the right part of the picture, its blending and its edges.
engine::Sprite Stripes() {
    engine::Sprite s;
    s.name = "stripes";
    s.width = 32;
    s.height = 16;
    s.paint = [](engine::PixelCanvas& c) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint32_t alpha = (y / 4) % 2 ? 0xff000000u : 0x60000000u;
                const uint32_t rgb = x < 8 ? 0xd02020u : x < 16 ? 0x20d020u : x < 24 ? 0x2020d0u : 0xe0e0e0u;
                c.pixels[static_cast<size_t>(y * c.width + x)] = alpha | rgb;
            }
    };
    return s;
}

class StretchedPieceTest : public testing_support::SdlTestWorld {};

}  // namespace

// A large stretched piece, or a tinted one, is drawn from a copy made at its size and in its colours once it
// stays that way: the picture on the screen is the same as when it was stretched and tinted as it was drawn.
TEST_F(StretchedPieceTest, APictureDrawnFromItsPreparedCopyLooksAsItDidDrawnOnTheFly) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, engine::Image&)> shape;
    };
    const Case cases[] = {
        {"stretched over most of the screen, three quarters shown, faded",
         [](GameObject& g, engine::Image& i) {
             g.Stretch(10, 20, 30, 40);
             i.fillAmount = 0.75f;
             i.color(Color{1, 1, 1, 0.9f});
         }},
        {"tinted, a little larger than the picture",
         [](GameObject& g, engine::Image& i) {
             g.sizeDelta({192, 96});
             i.color(Color{0.5f, 1, 0.8f, 1});
         }},
        {"tinted and faded, between pixels",
         [](GameObject& g, engine::Image& i) {
             g.sizeDelta({301.5f, 150.9f});
             g.localPosition({7.4f, -3.6f, 0});
             i.color(Color{1, 0.6f, 0.2f, 0.7f});
         }},
    };
    engine::Sprite stripes = Stripes();
    for (const Case& c : cases) {
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        GameObject* canvas = scene().CreateUI("Canvas");
        canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({360, 640});
        GameObject* back = scene().CreateUI("Back", canvas);
        back->Stretch();
        back->AddComponent<engine::Image>()->color(Color{0.2f, 0.2f, 0.3f, 1});
        GameObject* piece = scene().CreateUI("Piece", canvas);
        auto* image = piece->AddComponent<engine::Image>();
        image->sprite(&stripes);
        c.shape(*piece, *image);

        const engine::PixelCanvas onTheFly = Shot("on-the-fly");
        backend->Render(scene());
        backend->Render(scene());
        const engine::PixelCanvas fromCopy = Shot("from-copy");
        ASSERT_EQ(onTheFly.width, fromCopy.width);
        ASSERT_EQ(onTheFly.height, fromCopy.height);
        int differing = 0;
        std::string first;
        for (int y = 0; y < onTheFly.height; ++y)
            for (int x = 0; x < onTheFly.width; ++x) {
                const Rgb a = At(onTheFly, x, y);
                const Rgb b = At(fromCopy, x, y);
                if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) {
                    if (differing++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y) + ": " + Describe(a) + " then " +
                                Describe(b);
                }
            }
        EXPECT_EQ(differing, 0) << c.what << ": first at " << first;
    }
}

// The opaque middle of a nine-slice picture is copied as it is; its see-through rim is still blended.
TEST_F(StretchedPieceTest, OnlyTheOpaquePartsOfAPictureAreCopiedWithoutBlending) {
    engine::Sprite framed;
    framed.name = "framed";
    framed.width = framed.height = 48;
    for (float& b : framed.border)
        b = 12;
    // Red throughout; a quarter opaque on the rim, whole inside.
    framed.paint = [](engine::PixelCanvas& c) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const bool rim = x < 12 || y < 12 || x >= 36 || y >= 36;
                c.pixels[static_cast<size_t>(y * c.width + x)] =
                    (rim ? 0x40000000u : 0xff000000u) | 0xff0000u;
            }
    };
    GameObject* canvas = scene().CreateUI("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({360, 640});
    GameObject* back = scene().CreateUI("Back", canvas);
    back->Stretch();
    back->AddComponent<engine::Image>()->color(Color{0, 0, 0, 1});
    GameObject* box = scene().CreateUI("Box", canvas);
    box->sizeDelta({600, 600});
    auto* image = box->AddComponent<engine::Image>();
    image->sprite(&framed);
    image->sliced = true;
    backend->Render(scene());
    backend->Render(scene());
    const engine::PixelCanvas shot = Shot("framed");
    // Screen pixels from the box's corners (the screen's rows run down, the world's up).
    const engine::Rect r = box->worldRect();
    const int left = static_cast<int>(std::ceil(r.x));
    const int right = static_cast<int>(r.xMax()) - 1;
    const int top = shot.height - static_cast<int>(r.yMax());
    const int bottom = shot.height - static_cast<int>(std::ceil(r.y)) - 1;
    const int midX = (left + right) / 2;
    const int midY = (top + bottom) / 2;
    ASSERT_GT(right - left, 100) << "the box is large on the screen";
    struct Probe {
        const char* what;
        int x, y, red;
    };
    const Probe probes[] = {
        {"the middle", midX, midY, 255},        {"the left rim", left + 1, midY, 64},
        {"the top rim", midX, top + 1, 64},     {"a corner", left + 1, top + 1, 64},
        {"the right rim", right - 1, midY, 64}, {"the bottom rim", midX, bottom - 1, 64},
    };
    for (const Probe& p : probes)
        EXPECT_NEAR(At(shot, p.x, p.y).r, p.red, 4) << p.what << ": " << Describe(At(shot, p.x, p.y));
}

// A picture without see-through pixels is copied as it is, unless it is faded: then the back shows through.
TEST_F(StretchedPieceTest, AnOpaquePictureFadedLetsTheBackShowThrough) {
    engine::Sprite white;
    white.name = "white";
    white.width = white.height = 8;
    white.paint = [](engine::PixelCanvas& c) { std::fill(c.pixels.begin(), c.pixels.end(), 0xffffffffu); };
    GameObject* canvas = scene().CreateUI("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({360, 640});
    GameObject* back = scene().CreateUI("Back", canvas);
    back->Stretch();
    back->AddComponent<engine::Image>()->color(Color{0, 0, 0, 1});
    struct Case {
        const char* what;
        float alpha;
        int expected;
    };
    const Case cases[] = {{"whole", 1.0f, 255}, {"faded by half", 0.5f, 128}};
    for (const Case& c : cases) {
        GameObject* box = scene().CreateUI(c.what, canvas);
        box->Stretch();
        auto* image = box->AddComponent<engine::Image>();
        image->sprite(&white);
        image->color(Color{1, 1, 1, c.alpha});
        const engine::PixelCanvas shot = Shot(c.what);
        EXPECT_NEAR(At(shot, shot.width / 2, shot.height / 2).g, c.expected, 3) << c.what;
        scene().Destroy(box);
        Frames(1);
    }
}

// The prepared copies keep within their budget, two screens of pixels: a new one takes the place of the one
// drawn longest ago, none of those drawn in the same frame goes for it, and copies not drawn for a while go.
TEST_F(StretchedPieceTest, PreparedCopiesKeepWithinTheirBudget) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(screen, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr);
    {
        engine::SpriteTextures textures(renderer);
        const engine::Sprite sprite = Stripes();
        const SDL_Rect all{0, 0, sprite.width, sprite.height};
        bool opaque = false;
        SDL_Texture* picture = textures.Get(sprite, all, opaque);
        ASSERT_NE(picture, nullptr);
        const size_t budget = 2u * 360u * 640u * 4u;
        const size_t piece = 300u * 300u * 4u;  // five fit the budget, six do not
        // One drawn frame of the pieces `from` to `to` - 1, each 300 x 300 in a grey of its own.
        auto frame = [&](int from, int to) {
            int made = 0;
            for (int i = from; i < to; ++i) {
                const Uint8 grey = static_cast<Uint8>(100 + i);
                made += textures.Prepared(sprite, picture, all, 300, 300, {grey, grey, grey, 255}) != nullptr;
            }
            textures.EndFrame();
            return made;
        };
        frame(0, 5);
        EXPECT_EQ(frame(0, 5), 5) << "made on the second frame in a row";
        EXPECT_EQ(textures.preparedBytes(), 5 * piece);
        frame(0, 6);
        EXPECT_EQ(frame(0, 6), 5) << "no room for a sixth while the five are drawn too";
        EXPECT_LE(textures.preparedBytes(), budget);
        frame(1, 7);
        EXPECT_EQ(frame(1, 7), 5) << "the one not drawn any more made room for the sixth";
        EXPECT_EQ(frame(1, 7), 5) << "and the seventh finds none";
        EXPECT_EQ(textures.preparedBytes(), 5 * piece);
        for (int i = 0; i < 600; ++i)
            frame(7, 8);
        EXPECT_EQ(textures.preparedBytes(), piece) << "those not drawn for five seconds of frames are gone";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}
