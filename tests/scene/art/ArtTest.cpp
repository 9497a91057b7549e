/*
 * Draws shapes onto small pixel canvases and checks single pixels and summed alpha against
 * geometry worked out by hand, then checks how named sprites are registered and painted. The
 * drawing tests work on canvases of their own and read pixels back as 32-bit words with alpha in
 * the top byte, then red, green and blue. Positions are in pixels with y growing downwards, and a
 * pixel is sampled at its centre, half a unit in from its corner. The sprite test needs the
 * TestWorld fixture, because registration goes through the engine's named sprites.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "scene/art/Draw.h"
#include "scene/art/SpriteArt.h"
#include "support/TestWorld.h"

using art::Box;
using art::Vec2;
using engine::Color;
using engine::PixelCanvas;

namespace {

constexpr float kPi = 3.14159265358979323846f;
const Color kRed{1, 0, 0, 1};

int Alpha(const PixelCanvas& c, int x, int y) {
    return static_cast<int>(c.Get(x, y) >> 24u);
}

// Covered pixels, counting partly covered ones by their alpha: an anti-aliased fill's area.
float CoveredArea(const PixelCanvas& c) {
    float sum = 0;
    for (uint32_t p : c.pixels)
        sum += static_cast<float>(p >> 24u) / 255.0f;
    return sum;
}

int PartlyCovered(const PixelCanvas& c) {
    int n = 0;
    for (uint32_t p : c.pixels)
        if ((p >> 24u) > 0 && (p >> 24u) < 255) ++n;
    return n;
}

// The polygon's area by the shoelace formula.
float Area(const std::vector<Vec2>& pts) {
    float twice = 0;
    // j trails i by one and starts at the last point, so the closing edge is counted; fabs makes
    // the result the same for either winding order. An empty list gives 0, since the loop never
    // runs.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        twice += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    return std::fabs(twice) * 0.5f;
}

TEST(ArtTest, ACircleIsFilledInsideClearOutsideAndSoftAtTheEdge) {
    PixelCanvas c(64, 64);
    const Vec2 centre{32, 32};
    const float r = 20.3f;
    art::Fill(c, art::Circle(centre, r), kRed);
    int partial = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y);
            // A pixel is a unit square: wholly inside when its centre lies more than half a diagonal in.
            if (d < r - 0.71f) {
                ASSERT_EQ(c.Get(x, y), 0xffff0000u) << x << "," << y;
            }
            if (d > r + 0.71f) {
                ASSERT_EQ(Alpha(c, x, y), 0) << x << "," << y;
            }
            if (Alpha(c, x, y) > 0 && Alpha(c, x, y) < 255) {
                ++partial;
                EXPECT_EQ(c.Get(x, y) & 0xffffffu, 0xff0000u)
                    << "an edge pixel keeps the colour, only fainter";
            }
        }
    }
    EXPECT_GT(partial, 40) << "the whole rim is anti-aliased";
    // The true area is about 1294.6, so the 1% margin allows some 13 pixels either way.
    EXPECT_NEAR(CoveredArea(c), kPi * r * r, kPi * r * r * 0.01f);
}

TEST(ArtTest, ShapesCoverTheirAreaAndOnlyTheirArea) {
    const auto star = art::StarPoints({64, 64}, 50, 22, 5);
    const auto triangle = art::TrianglePoints({64, 64}, 45, 180);
    const auto arrow = art::ArrowPoints({24, 34, 80, 60}, 90);
    struct Case {
        const char* name;
        art::Shape shape;
        float area;
        Vec2 inside;
        Vec2 outside;
    };
    // The sample pixels can tell a shape from a near miss. Pixel (15, 25) has its centre about
    // 20.5 from the rounded corner's centre (30, 40), outside the radius of 16, while the same
    // pixel is inside the square. The rounded area is 8000 less (4 - pi) * 256, about 7780.
    const Case cases[] = {
        {"ellipse", art::Ellipse({64, 64}, {50, 25}), kPi * 50 * 25, {64, 64}, {64, 30}},
        {"rounded rectangle",
         art::RoundedRect({14, 24, 100, 80}, 16),
         100 * 80 - (4 - kPi) * 16 * 16,
         {20, 64},
         {15, 25}},
        {"square", art::RoundedRect({14, 24, 100, 80}, 0), 100 * 80, {15, 25}, {13, 64}},
        {"star", art::Polygon(star), Area(star), {64, 64}, {64, 110}},
        {"triangle pointing down", art::Polygon(triangle), Area(triangle), {64, 90}, {64, 30}},
        {"arrow pointing right", art::Polygon(arrow), Area(arrow), {100, 64}, {100, 38}},
        {"grown circle", art::Grow(art::Circle({64, 64}, 20), 10), kPi * 30 * 30, {64, 92}, {64, 96}},
    };
    for (const Case& k : cases) {
        PixelCanvas c(128, 128);
        art::Fill(c, k.shape, kRed);
        EXPECT_NEAR(CoveredArea(c), k.area, k.area * 0.015f) << k.name;
        EXPECT_EQ(Alpha(c, static_cast<int>(k.inside.x), static_cast<int>(k.inside.y)), 255) << k.name;
        EXPECT_EQ(Alpha(c, static_cast<int>(k.outside.x), static_cast<int>(k.outside.y)), 0) << k.name;
        // The square's edges lie on whole pixel boundaries, so it need not have soft pixels.
        // Without the std::string, two addresses would be compared and not the text.
        if (std::string(k.name) != "square") {
            EXPECT_GT(PartlyCovered(c), 0) << k.name;
        }
    }
}

TEST(ArtTest, AnOutlineFollowsTheEdgeAndLeavesTheMiddleClear) {
    PixelCanvas c(64, 64);
    // A width of 4 centred on radius 20 covers distances 18 to 22: pixel (52, 32) has its centre
    // 20.5 out and is solid, (32, 3) is 28.5 out and clear. The ring's area, pi * (22 * 22 - 18 *
    // 18), equals the 2 * pi * 20 * 4 used below.
    art::Stroke(c, art::Circle({32, 32}, 20), 4, kRed);
    EXPECT_EQ(Alpha(c, 32, 32), 0);
    EXPECT_EQ(Alpha(c, 52, 32), 255);
    EXPECT_EQ(Alpha(c, 32, 11), 255);
    EXPECT_EQ(Alpha(c, 32, 3), 0);
    EXPECT_NEAR(CoveredArea(c), 2 * kPi * 20 * 4, 2 * kPi * 20 * 4 * 0.02f);
}

TEST(ArtTest, GradientsRunBetweenTheirColours) {
    const Color top{1, 1, 1, 1};
    const Color bottom{0, 0, 1, 1};
    PixelCanvas v(16, 64);
    art::Fill(v, art::RoundedRect({0, 0, 16, 64}, 0), art::VerticalGradient(0, 64, top, bottom));
    // Row 0 is sampled at 0.5 of 64, so red is 255 * (1 - 0.5 / 64), about 253 or 0xfd; the last
    // row mirrors this with about 2.
    EXPECT_EQ(v.Get(8, 0) & 0xffffffu, 0xfdfdffu) << "the first row's centre is a little way down";
    EXPECT_EQ(v.Get(8, 63) & 0xffffffu, 0x0202ffu);
    for (int y = 1; y < 64; ++y)
        EXPECT_LE(v.Get(8, y) & 0xff0000u, v.Get(8, y - 1) & 0xff0000u) << "red fades steadily at row " << y;

    PixelCanvas r(64, 64);
    art::Fill(r, art::Circle({32, 32}, 32), art::RadialGradient({32, 32}, 30, Color{1, 1, 0, 1}, kRed));
    // The centre of pixel (32, 32) is about 0.71 from the gradient's centre, so green is 255 * (1
    // - 0.71 / 30), about 249 or 0xf9. Pixel (32, 1) is 30.5 away, just past the radius of 30.
    EXPECT_EQ(r.Get(32, 32) & 0xffffffu, 0xfff900u);
    EXPECT_EQ(r.Get(32, 1) & 0xffffffu, 0xff0000u) << "beyond the radius the outer colour holds";
}

TEST(ArtTest, AShadowFallsSoftlyBesideTheShape) {
    PixelCanvas c(96, 96);
    const art::Shape body = art::RoundedRect({20, 20, 40, 40}, 6);
    // The offset moves the body from 20..60 to 28..68 on both axes, so x = 68 is its moved right
    // edge. Alpha 0.5 rounds from 127.5 to 128, and half of that, 64, lies inside the range
    // allowed at the rim.
    art::Shadow(c, body, {8, 8}, 4, Color{0, 0, 0, 0.5f});
    EXPECT_EQ(Alpha(c, 48, 48), 128) << "full shadow strength under the moved body";
    EXPECT_EQ(Alpha(c, 10, 10), 0) << "nothing on the far side";
    EXPECT_EQ(Alpha(c, 90, 48), 0) << "nothing beyond the blur";
    const int rim = Alpha(c, 68, 48);  // on the moved edge: half way through the fade
    EXPECT_GT(rim, 40);
    EXPECT_LT(rim, 90);
    EXPECT_LT(Alpha(c, 71, 48), rim) << "it fades outwards";
}

TEST(ArtTest, GlossBrightensTheTopOfTheShapeOnly) {
    PixelCanvas c(64, 64);
    const art::Shape body = art::RoundedRect({8, 8, 48, 48}, 8);
    art::Fill(c, body, Color{0, 0, 0.5f, 1});
    art::Gloss(c, body, 0.5f);
    // The body has no red at all, so red in a pixel measures the gloss alone. The body spans y 8
    // to 56, with its middle at 32.
    auto red = [&](int x, int y) { return static_cast<int>((c.Get(x, y) >> 16u) & 0xffu); };
    EXPECT_GT(red(32, 12), 80) << "bright near the top";
    EXPECT_LT(red(32, 24), red(32, 12)) << "fading downwards";
    EXPECT_EQ(red(32, 50), 0) << "untouched below the middle";
    EXPECT_EQ(red(32, 8), 0) << "kept off the very edge";
    EXPECT_EQ(Alpha(c, 32, 4), 0) << "never outside the shape";
}

class SpriteArtTest : public testing_support::TestWorld {};

TEST_F(SpriteArtTest, ARegisteredPictureIsDrawnByItsPainterOnDemand) {
    int painted = 0;
    // The painter holds painted by reference, so it must not run after this test has ended.
    const engine::Sprite* s = art::RegisterSprite("Dot", 32, 16,
                                                  [&](PixelCanvas& c) {
                                                      ++painted;
                                                      art::Fill(c, art::Circle({16, 8}, 6), kRed);
                                                  },
                                                  {4, 3, 2, 1});
    EXPECT_EQ(painted, 0) << "nothing is drawn until a picture is needed";
    ASSERT_EQ(engine::Sprites::Get("Dot"), s);
    EXPECT_EQ(s->border[1], 3);
    PixelCanvas c = art::Rasterise(*s);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(c.width, 32);
    EXPECT_EQ(c.height, 16);
    EXPECT_EQ(c.Get(16, 8), 0xffff0000u);

    art::RegisterSprite("Dot", 8, 8, nullptr);
    EXPECT_EQ(engine::Sprites::Get("Dot")->width, 8) << "a new picture under the same name replaces the old";
    EXPECT_EQ(art::Rasterise(*engine::Sprites::Get("Dot")).Get(4, 4), 0u) << "no painter draws nothing";
}

}  // namespace
