#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlTestWorld.h"
#include "platform/sdl/ShotPixels.h"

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

// A large stretched piece is drawn from a copy made at its size once it stays that size: the picture on the
// screen is the same as when it was stretched as it was drawn.
TEST_F(StretchedPieceTest, APictureDrawnFromItsStretchedCopyLooksAsItDidStretchedOnTheFly) {
    engine::Sprite stripes = Stripes();
    GameObject* canvas = scene().CreateUI("Canvas");
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution({360, 640});
    GameObject* back = scene().CreateUI("Back", canvas);
    back->Stretch();
    back->AddComponent<engine::Image>()->color(Color{0.2f, 0.2f, 0.3f, 1});
    // The left three quarters of the picture over most of the screen, faded a little.
    GameObject* big = scene().CreateUI("Big", canvas);
    big->Stretch(10, 20, 30, 40);
    auto* image = big->AddComponent<engine::Image>();
    image->sprite(&stripes);
    image->fillAmount = 0.75f;
    image->color(Color{1, 1, 1, 0.9f});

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
    EXPECT_EQ(differing, 0) << "first at " << first;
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
