/*
 * Plays small levels written as rows of characters and checks how a brick loses its number and
 * what follows when it breaks: sound, effect, shown text, colour and the freed cell. The fixture
 * fetches a brick by its cell, and the tests drive it through the snake, with key presses and
 * frames, or by calling its strike methods directly. The sound history and the showing effects
 * outlast a single strike, so tests that count them clear them just before the action.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/BrickProperty.h"
#include "game/board/Effects.h"
#include "game/board/MapManager.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "support/GameWorld.h"

using testing_support::HideEffects;
using testing_support::LevelFromRows;
using testing_support::ShowingEffects;
using testing_support::ShowingTexts;

namespace {

class BrickTest : public testing_support::GameWorld {
  protected:
    Brick* BrickAt(int x, int y) { return map().GetBrick({x, y}); }
    // The sounds a brick plays, in the order they were started. The strike is a range sound: one of the
    // clips "strike_brick_1", "strike_brick_2", ... plays.
    static std::vector<std::string> BrickSounds() {
        // A name that starts with "strike_brick" is recorded without its number, so the list
        // compares the same whichever clip was drawn.
        std::vector<std::string> out;
        for (const auto& name : engine::Audio::history()) {
            if (name.rfind("strike_brick", 0) == 0) out.push_back("strike_brick");
            if (name == "brick_broke") out.push_back(name);
        }
        return out;
    }
};

}  // namespace

// The 4 is the length the snake starts with as owed segments, so three rams find something to take
// each time. The brick stands at (1, 5), since the last row of a level is y 0.
TEST_F(BrickTest, ABrickOfThreeTakesThreeRamsAndEachCostsASegment) {
    PlayLevel(LevelFromRows({"D..", ".3.", "...", "...", "...", "...", ".H."}, 4));
    Brick* brick = BrickAt(1, 5);
    ASSERT_NE(brick, nullptr);
    engine::Audio::ClearHistory();
    Press('W');

    struct Ram {
        int count;
        int bodyLost;
        AxisPos head;
    };
    std::vector<Ram> rams;
    int lastCount = brick->count;
    for (int i = 0; i < 600 && rams.size() < 3; ++i) {
        // Growth still owed may add a segment on the same step: count what the snake has and is owed.
        const int body = head().bodyCount + head().extendCount;
        Frames(1);
        if (brick->count != lastCount) {
            lastCount = brick->count;
            rams.push_back({brick->count, body - head().bodyCount - head().extendCount, head().curAxisPos});
        }
    }
    ASSERT_EQ(rams.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rams[i].count, 2 - i) << "ram " << i;
        EXPECT_EQ(rams[i].bodyLost, 1) << "ram " << i;
        EXPECT_EQ(rams[i].head, AxisPos(1, 4)) << "the head stays in front of the brick";
    }
    EXPECT_EQ(BrickSounds(), (std::vector<std::string>{"strike_brick", "strike_brick", "brick_broke"}));
    EXPECT_EQ(ShowingEffects("BrickBomb").size(), 1u);
    EXPECT_EQ(map().GetBrick({1, 5}), nullptr);
    EXPECT_FALSE(brick->gameObject().activeSelf());
    EXPECT_EQ(flow().curState, E_FlowState::Play);
    // The head goes on into the freed cell.
    RunUntil([&] { return head().curAxisPos == AxisPos(1, 5); }, 30);
    EXPECT_EQ(head().curAxisPos, AxisPos(1, 5));
}

// One ram on a brick of 9: the lion with extra attack 1 removes 1 + 1 + 2 and leaves 5, while fog
// with extra attack 1 removes 1 + 1 and leaves 7, since its own value is not an attack value.
TEST_F(BrickTest, ARamRemovesOnePlusTheExtraAttackPlusAnAttackCharactersValue) {
    struct Case {
        const char* character;  // from the character config: lion Attack 2, pig Attack 1, fog CrossHairPlus 1
        int extraAtk;
        int left;  // of a brick of 9 after one ram
    };
    const Case cases[] = {{"snake", 0, 8}, {"snake", 3, 5}, {"lion", 0, 6},
                          {"lion", 1, 5},  {"pig", 1, 6},   {"fog", 1, 7}};
    for (const Case& c : cases) {
        PlayerData::instance()->CurCharName(c.character);
        PlayLevel(LevelFromRows({"D..", ".9.", "...", ".H."}, 3));
        head().AddExtraAtk(c.extraAtk);
        Brick* brick = BrickAt(1, 2);
        Press('W');
        // Stops at the first change from 9, so a second ram cannot lower the number before it is
        // checked.
        RunUntil([&] { return brick->count != 9; }, 120);
        EXPECT_EQ(brick->count, c.left) << c.character << " with extra attack " << c.extraAtk;
    }
}

// The two upper rows hold fifteen bricks of 5, which a loss of one or two leaves at 4 or 3. The
// seven bricks of 1 in the lowest row break from either loss.
TEST_F(BrickTest, LightningTakesOneOrTwoAndShowsTheLossUnlessTheBrickBreaks) {
    PlayLevel(LevelFromRows({"D5555555", "55555555", "H1111111"}, 1));
    HideEffects("Text_emerge");
    std::set<int> losses;
    for (int x = 0; x < 8; ++x) {
        for (int y = 1; y <= 2; ++y) {
            Brick* b = BrickAt(x, y);
            // The door's cell (0, 2) holds no brick.
            if (!b) continue;
            b->OnLightning();
            const int loss = 5 - b->count;
            ASSERT_TRUE(loss == 1 || loss == 2) << loss;
            losses.insert(loss);
            EXPECT_EQ(ShowingTexts("Text_emerge"), std::vector<std::string>{"-" + std::to_string(loss)});
            EXPECT_EQ(ShowingEffects("LightningAttack").size(), 1u);
            EXPECT_EQ(b->txtCount->text(), std::to_string(b->count));
            // Hidden after each strike so that the next one must show exactly one text and one
            // effect of its own.
            HideEffects("Text_emerge");
            HideEffects("LightningAttack");
        }
    }
    EXPECT_EQ(losses, (std::set<int>{1, 2})) << "both losses occur over fifteen strikes";

    for (int x = 1; x < 8; ++x) {
        Brick* b = BrickAt(x, 0);
        b->OnLightning();
        EXPECT_EQ(BrickAt(x, 0), nullptr) << "a brick of 1 breaks";
        EXPECT_TRUE(ShowingTexts("Text_emerge").empty()) << "no loss is shown for a broken brick";
        EXPECT_EQ(ShowingEffects("LightningAttack").size(), 1u) << "the strike always shows";
        HideEffects("LightningAttack");
    }
}

TEST_F(BrickTest, ABombBreaksABrickOfAnyNumber) {
    for (int n : {1, 9, 99}) {
        PlayLevel(LevelFromRows({"D..", ".1.", "H.."}, 1));
        Brick* b = BrickAt(1, 1);
        // A level row gives one character to a cell, so a number such as 99 is set on the built
        // brick instead.
        b->count = n;
        engine::Audio::ClearHistory();
        HideEffects("BrickBomb");
        b->OnBomb();
        EXPECT_EQ(BrickAt(1, 1), nullptr) << n;
        EXPECT_EQ(BrickSounds(), std::vector<std::string>{"brick_broke"}) << n;
        EXPECT_EQ(ShowingEffects("BrickBomb").size(), 1u) << n;
    }
}

TEST_F(BrickTest, AGlobalCrashBreaksWhatItCoversAndRecoloursTheRest) {
    struct Case {
        int count;
        int harm;
        bool breaks;
    };
    const Case cases[] = {{5, 5, true}, {5, 7, true}, {5, 2, false}, {1, 1, true}};
    for (const Case& c : cases) {
        PlayLevel(LevelFromRows({"D..", ".1.", "H.."}, 1));
        Brick* b = BrickAt(1, 1);
        b->count = c.count;
        // The brick was built with 1. Recolouring it for the new number makes before the colour of
        // 5, so that the comparison below is between the colours of 5 and 3.
        b->RefreshColor();
        const engine::Color before = b->color;
        HideEffects("BrickBomb");
        b->OnGlobalCrash(c.harm);
        // The brick breaks once the harm reaches its number: 5 - 5 and 5 - 7 break it, 5 - 2
        // leaves 3.
        EXPECT_EQ(BrickAt(1, 1) == nullptr, c.breaks) << c.count << " - " << c.harm;
        EXPECT_EQ(ShowingEffects("BrickBomb").size(), c.breaks ? 1u : 0u) << c.count << " - " << c.harm;
        if (!c.breaks) {
            EXPECT_EQ(b->count, c.count - c.harm);
            EXPECT_EQ(b->txtCount->text(), std::to_string(b->count));
            EXPECT_EQ(b->color, map().GetBrickColor(b->count));
            EXPECT_NE(b->color, before) << "a lower number is less saturated";
        }
    }
}

TEST_F(BrickTest, ASelfIncreasingBrickGrowsOnlyWhileTheLevelPlaysAndLosesThePropertyInThePool) {
    PlayLevel(LevelFromRows({"D..", ".2.", "H.."}, 1));
    Brick* b = BrickAt(1, 1);
    auto* property = b->gameObject().AddComponent<BrickProperty>();
    property->Init(BrickProperty::PType::SelfIncrease, 3, 0.5f);
    // Half a second is 30 frames at 60 a second: 29 frames stop just short of it, and two more
    // pass it with a frame to spare.
    Frames(29);
    EXPECT_EQ(b->count, 2) << "not yet half a second";
    Frames(2);
    EXPECT_EQ(b->count, 5);
    EXPECT_EQ(b->txtCount->text(), "5");
    flow().Pause();
    Frames(60);
    EXPECT_EQ(b->count, 5) << "the timer stops in pause";
    flow().Continue();
    b->OnBomb();
    EXPECT_EQ(property->pType, BrickProperty::PType::None);
    PlayLevel(LevelFromRows({"D..", ".2.", "H.."}, 1));
    // 120 frames hold four intervals of half a second, so a property kept through the pool would
    // have raised the 2 to 14.
    Frames(120);
    EXPECT_EQ(BrickAt(1, 1)->count, 2) << "a reused brick does not grow";
}
