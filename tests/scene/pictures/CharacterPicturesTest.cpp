#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/snake/SObj_Char.h"
#include "platform/Sprite.h"
#include "scene/art/SpriteArt.h"
#include "scene/pictures/Pictures.h"
#include "support/TestWorld.h"

using engine::PixelCanvas;

namespace {

// The character pictures drawn for the game's own character file.
class CharacterPicturesTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        const SObj_Char* chars = SObj_Char::instance();
        for (int i = 0; i < chars->Count(); ++i) {
            rows.push_back(chars->GetCharByIndex(i));
            RegisterCharacterPictures(rows.back());
        }
    }
    static PixelCanvas Drawn(const std::string& name) {
        const engine::Sprite* s = engine::Sprites::Get(name);
        EXPECT_NE(s, nullptr) << name;
        return s ? art::Rasterise(*s) : PixelCanvas{};
    }
    std::vector<_StructChar> rows;
};

float Channel(uint32_t p, int shift) {
    return static_cast<float>((p >> shift) & 0xffu) / 255.0f;
}

// The share of pixels whose coverage differs by more than half: how much two outlines differ.
float ShapeDifference(const PixelCanvas& a, const PixelCanvas& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        n += std::fabs(Channel(a.pixels[i], 24) - Channel(b.pixels[i], 24)) > 0.5f;
    return static_cast<float>(n) / static_cast<float>(a.pixels.size());
}

// The share of pixels covered in both whose colours are clearly apart.
float ColourDifference(const PixelCanvas& a, const PixelCanvas& b) {
    int n = 0, both = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        if (Channel(a.pixels[i], 24) < 0.9f || Channel(b.pixels[i], 24) < 0.9f) continue;
        ++both;
        float d = 0;
        for (int shift : {16, 8, 0})
            d += std::fabs(Channel(a.pixels[i], shift) - Channel(b.pixels[i], shift));
        n += d > 0.3f;
    }
    return both ? static_cast<float>(n) / static_cast<float>(both) : 1.0f;
}

}  // namespace

TEST_F(CharacterPicturesTest, EveryCharacterLooksItsOwnInOutlineAndInColour) {
    ASSERT_EQ(rows.size(), 20u);
    std::vector<PixelCanvas> heads;
    for (const _StructChar& c : rows)
        heads.push_back(Drawn(c.head));
    for (size_t i = 0; i < heads.size(); ++i)
        for (size_t j = i + 1; j < heads.size(); ++j) {
            const float shape = ShapeDifference(heads[i], heads[j]);
            const float colour = ColourDifference(heads[i], heads[j]);
            // Two heads may share an outline (a round face) only if their colours tell them apart, and the
            // other way round; each differs from every other in a good part of its picture either way.
            EXPECT_GT(shape + colour, 0.4f)
                << rows[i].name << " and " << rows[j].name << ": outline " << shape << ", colour " << colour;
            EXPECT_GT(std::max(shape, colour), 0.25f) << rows[i].name << " and " << rows[j].name;
        }
}

TEST_F(CharacterPicturesTest, EveryEggHasItsOwnColoursOrPattern) {
    std::vector<PixelCanvas> eggs;
    for (const _StructChar& c : rows)
        eggs.push_back(Drawn(c.egg));
    for (size_t i = 0; i < eggs.size(); ++i)
        for (size_t j = i + 1; j < eggs.size(); ++j)
            EXPECT_GT(ColourDifference(eggs[i], eggs[j]), 0.15f) << rows[i].name << " and " << rows[j].name;
}

TEST_F(CharacterPicturesTest, ACharacterTheGameHasNoFaceForStillGetsOneInItsColours) {
    _StructChar stranger = rows[0];
    stranger.name = "unicorn";
    stranger.head = "test_unicorn_head";
    stranger.body = "test_unicorn_body";
    stranger.egg = "test_unicorn_egg";
    stranger.bodyCol01 = engine::Color(0.9f, 0.2f, 0.8f);
    RegisterCharacterPictures(stranger);
    const PixelCanvas head = Drawn("test_unicorn_head");
    // Its middle is in its own colour, lit from above.
    const uint32_t mid = head.Get(64, 40);
    EXPECT_GT(Channel(mid, 16), Channel(mid, 8) + 0.3f);
    EXPECT_GT(Channel(Drawn("test_unicorn_egg").Get(64, 120), 24), 0.9f);
    EXPECT_GT(Channel(Drawn("test_unicorn_body").Get(32, 32), 24), 0.9f);
}
