/*
 * Checks the colours of numbered bricks and the lookup of pictures and colour schemes in the
 * resource library. The colour tests turn colours into hue, saturation and value and back, so they
 * compare with a small tolerance. The library tests need a game world, because they read the
 * library's template instance, and they also count logged errors to show that no lookup
 * complained.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/board/ColorTools.h"
#include "game/board/ResManager.h"
#include "platform/Sprite.h"
#include "support/GameWorld.h"

namespace {
// GetSaturation answers on a scale of 0 to 255; this brings it back to the fraction used by
// HSVToRGB. The result may exceed 1.
float Saturation(engine::Color c) {
    return ColorTools::GetSaturation(c) / 255.0f;
}
}  // namespace

TEST(BrickColorTest, EachNumberAboveOneAddsTheSchemeStepToTheSaturationUncapped) {
    const _ColorAndAdd scheme{engine::Color::HSVToRGB(0.55f, 0.3f, 0.8f), 0.05f};
    struct Case {
        int count;
        float saturation;
    };
    // The saturation is 0.3 + (count - 1) * 0.05: count 5 gives 0.3 + 0.2 = 0.5, and count 20
    // gives 0.3 + 0.95 = 1.25. Beyond 1 the smallest channel turns negative, 0.8 * (1 - 1.25) =
    // -0.2, so clamping the channels would break the last case.
    const Case cases[] = {{1, 0.3f}, {2, 0.35f}, {5, 0.5f}, {15, 1.0f}, {20, 1.25f}};
    for (const Case& c : cases) {
        engine::Color col = scheme.GetColor(c.count);
        EXPECT_NEAR(Saturation(col), c.saturation, 1e-5f) << c.count;
        float h, s, v;
        engine::Color::RGBToHSV(col, h, s, v);
        EXPECT_NEAR(h, 0.55f, 1e-5f) << "hue and value stay: " << c.count;
        EXPECT_NEAR(v, 0.8f, 1e-5f) << c.count;
    }
}

TEST(BrickColorTest, SaturationArithmeticGivesOpaqueColours) {
    const engine::Color base = engine::Color::HSVToRGB(0.1f, 0.4f, 0.9f);
    // An alpha other than 1 shows that the results are made opaque and don't carry over the
    // input's alpha.
    const engine::Color seeThrough{base.r, base.g, base.b, 0.3f};
    EXPECT_EQ(ColorTools::AddSaturation(seeThrough, 0.0f).a, 1.0f);
    // 51 / 255 = 0.2, so 0.4 becomes 0.6 here and 0.2 with the negative step below.
    EXPECT_NEAR(Saturation(ColorTools::AddSaturationInt(base, 51)), 0.6f, 1e-5f);
    EXPECT_NEAR(Saturation(ColorTools::AddSaturationInt(base, -51)), 0.2f, 1e-5f);
    // 102 / 255 = 0.4 replaces the old saturation; adding it would give 0.8.
    EXPECT_NEAR(Saturation(ColorTools::SetSaturationInt(seeThrough, 102)), 0.4f, 1e-5f);
    EXPECT_EQ(ColorTools::SetSaturationInt(seeThrough, 102).a, 1.0f);
    EXPECT_NEAR(ColorTools::GetSaturation(base), 0.4f * 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ColorTools::GetSaturation(engine::Color::Grey()), 0.0f);
}

TEST(BrickColorTest, APictureIsFoundByItsExactName) {
    engine::Sprite a, b, c;
    a.name = c.name = "brick";
    b.name = "Brick";
    // Two sprites share the name "brick" and a comes before c, so comparing addresses tells which
    // one was taken.
    const std::vector<const engine::Sprite*> arr = {nullptr, &b, &a, &c};
    EXPECT_EQ(ResManager::GetSprite(arr, "brick"), &a) << "the first match, nulls skipped";
    EXPECT_EQ(ResManager::GetSprite(arr, "Brick"), &b);
    EXPECT_EQ(ResManager::GetSprite(arr, "BRICK"), nullptr);
    EXPECT_EQ(ResManager::GetSprite({}, "brick"), nullptr);
}

namespace {
class PictureLibraryTest : public testing_support::GameWorld {};
}  // namespace

TEST_F(PictureLibraryTest, ElementKindsTakeTheirPictureFromTheLibraryExceptStarsAndCoins) {
    EXPECT_EQ(ResManager::GetSprite(ResType::Brick), ResManager::SprBrick());
    EXPECT_EQ(ResManager::GetSprite(ResType::Food), ResManager::SprFood());
    EXPECT_EQ(ResManager::GetSprite(ResType::Door), ResManager::SprDoor());
    EXPECT_EQ(ResManager::GetSprite(ResType::Edge), ResManager::SprStone());
    EXPECT_EQ(ResManager::GetSprite(ResType::Item), ResManager::SprItem());
    EXPECT_EQ(ResManager::GetSprite(ResType::Player), ResManager::GetCharDef());
    // The comparisons above would also hold if both sides were null, so each picture must exist as
    // well.
    for (ResType t :
         {ResType::Brick, ResType::Food, ResType::Door, ResType::Edge, ResType::Item, ResType::Player})
        EXPECT_NE(ResManager::GetSprite(t), nullptr) << ToString(t);
    for (ResType t : {ResType::None, ResType::Star, ResType::Coin})
        EXPECT_EQ(ResManager::GetSprite(t), nullptr) << ToString(t);
    EXPECT_EQ(ResManager::GetChar("no such character"), nullptr);
    EXPECT_EQ(ResManager::GetItem("no such item"), nullptr);
    // Covers every lookup above: kinds without a picture and unknown names answer null without
    // logging this error.
    EXPECT_EQ(Errors("picture library"), 0);
}

TEST_F(PictureLibraryTest, EveryPartDrawsOneOfItsOwnSchemesAndLaterPartsUseTheFifthPartsSchemes) {
    ResManager* lib = ResManager::templateInstance();
    ASSERT_NE(lib, nullptr);
    // Both the base colour and the step must match, compared exactly, because a draw should return
    // a scheme just as the library stores it.
    auto isOneOf = [](const _ColorAndAdd& s, const std::vector<_ColorAndAdd>& list) {
        for (const auto& e : list)
            if (e.color == s.color && e.addValueS == s.addValueS) return true;
        return false;
    };
    const std::vector<_ColorAndAdd>* parts[] = {&lib->brickColorInfo01, &lib->brickColorInfo02,
                                                &lib->brickColorInfo03, &lib->brickColorInfo04,
                                                &lib->brickColorInfo05};
    for (int big = 1; big <= 7; ++big) {
        // Part 3 uses index 2; parts 6 and 7 both fall back to index 4, the fifth list.
        const auto& own = *parts[big <= 5 ? big - 1 : 4];
        // With an empty list every draw below would fail without showing the cause.
        ASSERT_FALSE(own.empty());
        // A single draw shows just one scheme, so the draw is repeated to catch one that strays
        // into another part's list.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_TRUE(isOneOf(ResManager::GetBrickColor(big), own)) << "part " << big;
    }
    // Using the fifth list for parts 6 and 7 is normal and must not be logged as an error.
    EXPECT_EQ(Errors("brick colour"), 0);
}
