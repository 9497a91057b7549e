/*
 * Checks that five resource ids, each of another kind, lead through StaticRes::GetModel to the
 * sprite registered for that kind.
 */
#include <gtest/gtest.h>

#include "game/data/StaticRes.h"
#include "platform/Sprite.h"
#include "support/GameWorld.h"

class StaticResSpriteTest : public testing_support::GameWorld {};

TEST_F(StaticResSpriteTest, RecordsShowThePictureOfTheirKind) {
    struct Case {
        const char* id;
        const char* picture;  // null: the kind has no picture
    };
    for (const Case& c : {Case{"100001", "char_snake_head"}, Case{"110001", "brick"}, Case{"120001", "food"},
                          Case{"130001", "door"}, Case{"140001", "stone"}}) {
        ModelRes* model = StaticRes::GetModel(c.id);
        ASSERT_NE(model, nullptr) << c.id;
        EXPECT_EQ(model->sprite(), engine::Sprites::Get(c.picture)) << c.id;
        // Two null pointers would pass the comparison above, so this line makes sure there is a
        // picture at all.
        EXPECT_NE(model->sprite(), nullptr) << c.id;
    }
}
