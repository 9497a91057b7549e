#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/sdl/SdlTestWorld.h"
#include "platform/sdl/ShotPixels.h"
#include "scene/art/Draw.h"
#include "scene/art/SpriteArt.h"

using engine::Color;
using engine::GameObject;
using engine::PixelCanvas;
using engine::Vec2;

using testing_support::At;
using testing_support::Describe;
using testing_support::Rgb;

namespace {

bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels of a region (PNG rows, top down) close to a colour.
int Count(const PixelCanvas& shot, int x0, int y0, int x1, int y1, Rgb colour, int tolerance = 60) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Near(At(shot, x, y), colour, tolerance)) ++n;
    return n;
}

const Rgb kBackground{26, 26, 38};

class ScreenshotTest : public testing_support::SdlTestWorld {
  protected:
    // A canvas made for 720 x 1280, shown on the 360 x 640 offscreen screen: half scale.
    GameObject* Canvas() {
        GameObject* canvas = scene().CreateUI("Canvas");
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution({720, 1280});
        GameObject* bg = scene().CreateUI("Background", canvas);
        bg->Stretch();
        bg->AddComponent<engine::Image>()->color(Color{26 / 255.0f, 26 / 255.0f, 38 / 255.0f, 1});
        return canvas;
    }
    GameObject* Box(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
        GameObject* go = scene().CreateUI(name, parent);
        go->sizeDelta(size);
        go->anchoredPosition(at);
        return go;
    }
    engine::Image* Picture(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color c) {
        auto* image = Box(name, parent, at, size)->AddComponent<engine::Image>();
        image->color(c);
        return image;
    }
    engine::Text* Label(const std::string& name, GameObject* parent, Vec2 at, const std::string& text,
                        Color c) {
        auto* t = Box(name, parent, at, {400, 140})->AddComponent<engine::Text>();
        t->text(text);
        t->color(c);
        t->fontSize = 96;
        return t;
    }
};

TEST_F(ScreenshotTest, ASmallSceneLandsWhereItsLayoutSays) {
    GameObject* canvas = Canvas();
    Picture("Red", canvas, {-150, 150}, {200, 200}, Color{1, 0, 0, 1});
    Picture("Turned", canvas, {150, 150}, {200, 200}, Color{0, 1, 0, 1})->gameObject().localRotation(45);
    GameObject* top = Box("TopBar", canvas, {0, 0}, {0, 100});
    top->anchors({0, 1}, {1, 1});
    top->pivot({0.5f, 1});
    top->AddComponent<engine::Image>()->color(Color{0, 0, 1, 1});
    Label("Score", canvas, {0, -200}, "123", Color::White());
    Label("Win", canvas, {0, -400}, "\xe6\x88\x90\xe5\x8a\x9f", Color{1, 0.85f, 0, 1});
    Frames(1);

    PixelCanvas shot = Shot("small-scene");
    ASSERT_EQ(shot.width, 360);
    ASSERT_EQ(shot.height, 640);
    // Screen centre (180, 320); canvas units are half a pixel; y runs up in the scene and down in the PNG.
    EXPECT_TRUE(Near(At(shot, 105, 245), {255, 0, 0})) << Describe(At(shot, 105, 245));
    EXPECT_TRUE(Near(At(shot, 5, 5), {0, 0, 255}))
        << "the bar anchored at the top is at the top of the picture";
    EXPECT_TRUE(Near(At(shot, 5, 45), {0, 0, 255}));
    EXPECT_TRUE(Near(At(shot, 5, 55), kBackground)) << Describe(At(shot, 5, 55));
    EXPECT_TRUE(Near(At(shot, 5, 635), kBackground));

    // The turned square is a diamond: its flat corners are gone, its points reach past its flat sides.
    EXPECT_TRUE(Near(At(shot, 255, 245), {0, 255, 0}));
    EXPECT_TRUE(Near(At(shot, 255 + 44, 245 - 44), kBackground)) << Describe(At(shot, 299, 201));
    EXPECT_TRUE(Near(At(shot, 255 + 64, 245), {0, 255, 0})) << Describe(At(shot, 319, 245));
    EXPECT_TRUE(Near(At(shot, 255, 245 - 64), {0, 255, 0}));

    // Texts draw glyphs inside their boxes: "123" at (180, 420), "成功" at (180, 520).
    EXPECT_GT(Count(shot, 80, 385, 280, 455, {255, 255, 255}), 300) << "the digits show";
    EXPECT_EQ(Count(shot, 0, 60, 360, 380, {255, 255, 255}, 30), 0) << "and nowhere else";
    EXPECT_GT(Count(shot, 80, 485, 280, 555, {255, 217, 0}), 300) << "the Chinese text shows";
}

}  // namespace

// A picture of `w` x `h` pixels: a frame `edge` pixels wide in one colour around another.
const engine::Sprite* Framed(const std::string& name, int w, int h, int edge, Color frame, Color inside) {
    engine::Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    for (float& b : s.border)
        b = static_cast<float>(edge);
    s.paint = [=](PixelCanvas& c) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                c.Set(x, y, x < edge || y < edge || x >= w - edge || y >= h - edge ? frame : inside);
    };
    return engine::Sprites::Register(s);
}

// Left half one colour, right half another: shows mirroring.
const engine::Sprite* Halves(const std::string& name, Color left, Color right) {
    engine::Sprite s;
    s.name = name;
    s.width = 32;
    s.height = 16;
    s.paint = [=](PixelCanvas& c) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                c.Set(x, y, x < c.width / 2 ? left : right);
    };
    return engine::Sprites::Register(s);
}

TEST_F(ScreenshotTest, ImagesFillSliceKeepTheirShapeTintAndMirror) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white = Color::White(), green{0, 1, 0, 1};
    GameObject* canvas = Canvas();
    canvas->GetComponent<engine::CanvasScaler>()->referenceResolution({360, 640});  // one unit, one pixel

    // Row 1 (PNG y 60): a bar half full, a nine-slice panel, a wide picture kept in shape in a square.
    Picture("Bar", canvas, {-120, 260}, {100, 40}, red)->fillAmount = 0.5f;
    engine::Image* panel = Picture("Panel", canvas, {0, 260}, {100, 60}, white);
    panel->sprite(Framed("Panel", 32, 32, 8, blue, white));
    panel->sliced = true;
    engine::Image* wide = Picture("Wide", canvas, {120, 260}, {80, 80}, white);
    wide->sprite(Framed("Wide", 64, 32, 0, green, green));
    wide->preserveAspect = true;

    // Row 2 (PNG y 200): half-transparent blue over the background, a picture mirrored by negative scale, and
    // a bar turned a quarter turn about its left end.
    Picture("Glass", canvas, {-120, 120}, {80, 80}, Color{0, 0, 1, 0.5f});
    engine::Image* mirrored = Picture("Mirror", canvas, {0, 120}, {80, 40}, white);
    mirrored->sprite(Halves("Halves", red, blue));
    mirrored->gameObject().localScale({-1, 1, 1});
    GameObject* arm = &Picture("Arm", canvas, {100, 120}, {80, 10}, green)->gameObject();
    arm->pivot({0, 0.5f});
    arm->localRotation(90);

    // Row 3 (PNG y 340): what is not drawn: an inactive object, a switched-off image, a stored template.
    Picture("Off", canvas, {-120, -20}, {80, 80}, red)->gameObject().SetActive(false);
    Picture("Disabled", canvas, {0, -20}, {80, 80}, red)->enabled(false);
    scene().CreateTemplate(
        "Template",
        [](GameObject& t) {
            t.Stretch();
            t.AddComponent<engine::Image>()->color(Color{1, 0, 0, 1});
        },
        true);

    // Row 4 (PNG y 480): a picture half full shows the left half of the picture (red of red | blue).
    engine::Image* gauge = Picture("Gauge", canvas, {-120, -160}, {100, 40}, white);
    gauge->sprite(Halves("GaugeHalves", red, blue));
    gauge->fillAmount = 0.5f;
    Frames(1);

    PixelCanvas shot = Shot("image-modes");
    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    const Probe probes[] = {
        {"bar, filled half", 35, 60, {255, 0, 0}},
        {"bar, empty half", 95, 60, kBackground},
        {"panel frame keeps its 8 pixels", 134, 60, {0, 0, 255}},
        {"panel inside", 145, 60, {255, 255, 255}},
        {"panel frame, right", 226, 60, {0, 0, 255}},
        {"panel frame, top", 180, 34, {0, 0, 255}},
        {"panel inside, near top", 180, 42, {255, 255, 255}},
        {"kept shape, middle", 300, 60, {0, 255, 0}},
        {"kept shape leaves the square's top clear", 300, 26, kBackground},
        {"kept shape reaches the square's sides", 263, 60, {0, 255, 0}},
        {"glass", 60, 200, {13, 13, 147}},
        {"mirrored: blue on the left", 150, 200, {0, 0, 255}},
        {"mirrored: red on the right", 210, 200, {255, 0, 0}},
        {"arm turned upright, above its pivot", 280, 160, {0, 255, 0}},
        {"arm's unturned place is clear", 330, 200, kBackground},
        {"inactive", 60, 340, kBackground},
        {"switched off", 180, 340, kBackground},
        {"template", 300, 340, kBackground},
        {"picture filled half: its left half", 35, 480, {255, 0, 0}},
        {"picture filled half: nothing of its right half", 95, 480, kBackground},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(At(shot, p.x, p.y), p.expected)) << p.what << ": " << Describe(At(shot, p.x, p.y));
}

TEST_F(ScreenshotTest, APictureRegisteredAnewIsPaintedAnew) {
    GameObject* canvas = Canvas();
    engine::Image* image = Picture("Swatch", canvas, {0, 0}, {200, 200}, Color::White());
    // Names and sizes alike; only the registration tells them apart, as when the old one's memory is reused.
    engine::Sprite swatch;
    swatch.name = "Swatch";
    swatch.width = swatch.height = 8;
    swatch.serial = 1;
    swatch.paint = [](PixelCanvas& c) { std::fill(c.pixels.begin(), c.pixels.end(), 0xffff0000u); };
    image->sprite(&swatch);
    Frames(1);
    EXPECT_TRUE(Near(At(Shot("swatch-red"), 180, 320), {255, 0, 0}));

    swatch.paint = [](PixelCanvas& c) { std::fill(c.pixels.begin(), c.pixels.end(), 0xff0000ffu); };
    Frames(1);
    EXPECT_TRUE(Near(At(Shot("swatch-still-red"), 180, 320), {255, 0, 0})) << "painted once, then kept";
    swatch.serial = 2;
    Frames(1);
    EXPECT_TRUE(Near(At(Shot("swatch-blue"), 180, 320), {0, 0, 255}));
}

TEST_F(ScreenshotTest, ScaledPicturesHaveNoDarkFringe) {
    GameObject* canvas = Canvas();
    canvas->GetComponent<engine::CanvasScaler>()->referenceResolution({360, 640});
    scene().Find("Background")->GetComponent<engine::Image>()->color(Color::Grey());
    const engine::Sprite* dot = art::RegisterSprite("Dot", 32, 32, [](PixelCanvas& c) {
        art::Fill(c, art::Circle({16, 16}, 12), Color::White());
    });
    // Blown up five times: smooth scaling reads the clear pixels around the circle.
    Picture("Dot", canvas, {0, 0}, {160, 160}, Color::White())->sprite(dot);
    // The game's kind of picture: a glossy button with a shadow, and a star, drawn small and turned.
    const engine::Sprite* button = art::RegisterSprite("Button", 96, 48, [](PixelCanvas& c) {
        art::Box body{4, 2, 88, 40};
        art::Shadow(c, art::RoundedRect(body, 14), {0, 3}, 3, Color{0, 0, 0, 0.35f});
        art::Fill(c, art::RoundedRect(body, 14),
                  art::VerticalGradient(2, 42, Color{0.35f, 0.8f, 0.3f, 1}, Color{0.15f, 0.55f, 0.15f, 1}));
        art::Stroke(c, art::RoundedRect(body.Inset(1), 13), 2, Color{0.1f, 0.35f, 0.1f, 1});
        art::Gloss(c, art::RoundedRect(body, 14), 0.5f);
    });
    Picture("Button", canvas, {-100, -200}, {144, 72}, Color::White())->sprite(button);
    const engine::Sprite* star = art::RegisterSprite("Star", 64, 64, [](PixelCanvas& c) {
        art::Fill(c, art::Polygon(art::StarPoints({32, 33}, 30, 13)), Color{1, 0.8f, 0.1f, 1});
    });
    Picture("Star", canvas, {100, -200}, {64, 64}, Color::White())->sprite(star);
    scene().Find("Star")->localRotation(20);
    Frames(1);

    PixelCanvas shot = Shot("scaled-pictures");
    int darker = 0, rim = 0;
    for (int y = 220; y < 420; ++y) {
        for (int x = 80; x < 280; ++x) {
            Rgb c = At(shot, x, y);
            if (c.r != 128 && c.r != 255) ++rim;
            if (c.r < 126 || c.g < 126 || c.b < 126) ++darker;
        }
    }
    EXPECT_GT(rim, 100) << "the scaled edge blends from white to the background";
    EXPECT_EQ(darker, 0) << "and never darker than the background";
}
