/*
 * Plays small levels and checks the fever banner and the steering hint by the text they show. The
 * fixture fixes the language before the scene starts, because the texts are compared word for
 * word, and TearDown takes back the language and the scene options. The fever tests steer the
 * snake up into the one brick and wait for the enterFever flag. The phone fixture adds its options
 * ahead of the same setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/MapManager.h"
#include "game/data/StaticLanguage.h"
#include "game/flow/FeverManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "scene/GameScene.h"
#include "scene/behaviour/FeverBanner.h"
#include "scene/behaviour/SteerHint.h"
#include "support/GameWorld.h"

using testing_support::LevelFromRows;

namespace {

class HudMomentsTest : public testing_support::GameWorld {
  protected:
    void SetUp() override {
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
        GameWorld::SetUp();
    }
    void TearDown() override {
        StaticLanguage::SetRunOverride(std::nullopt);
        SetGameSceneOptions({});
        GameWorld::TearDown();
    }
    // Searches the whole history, so a test has to clear it first if an earlier sound must not
    // count.
    static bool Heard(const std::string& sound) {
        const auto& h = engine::Audio::history();
        return std::find(h.begin(), h.end(), sound) != h.end();
    }
    // Every picture of the object and below it that would take a finger's tap.
    static int TapTargets(const engine::GameObject& go) {
        int n = 0;
        if (const auto* img = go.GetComponent<engine::Image>()) n += img->raycastTarget ? 1 : 0;
        for (size_t i = 0; i < go.childCount(); ++i)
            n += TapTargets(*go.GetChild(i));
        return n;
    }
};

// A brick of 2 two cells above the snake, the only one of the level; the snake grows 3 segments to ram it.
const std::vector<std::string> kOneBrick = {"D....", ".....", "..2..", ".....", "..H.."};

}  // namespace

TEST_F(HudMomentsTest, FeverIsSeenAndHeardTheMomentItStartsAndTheBannerSaysWhatItPlaced) {
    FeverBanner* banner = FeverBanner::instance.get();
    ASSERT_NE(banner, nullptr);
    std::vector<int> announced;
    FeverManager::instance()->eventOnFever += [&](int coins) { announced.push_back(coins); };
    PlayLevel(LevelFromRows(kOneBrick, 3), 2);
    engine::Audio::ClearHistory();
    Press('W');
    RunUntil([] { return GamePlayManager::enterFever; }, 200);
    ASSERT_TRUE(GamePlayManager::enterFever);

    const int placed = FeverManager::instance()->feverCoins();
    // With no coins placed, the comparisons below would hold for an empty fever.
    ASSERT_GT(placed, 0);
    EXPECT_EQ(announced, std::vector<int>{placed}) << "announced once, with the coins placed";
    EXPECT_TRUE(Heard("enterFever"));
    EXPECT_EQ(banner->ShownText(), "Fever! +" + std::to_string(placed)) << "on the frame fever starts";
    EXPECT_EQ(TapTargets(*banner->view), 0) << "the banner takes no tap";

    // Still up after 60 frames and gone after 120, so the banner's time has to end between the
    // two.
    Frames(60);
    EXPECT_EQ(banner->ShownText(), "Fever! +" + std::to_string(placed));
    Frames(60);
    EXPECT_EQ(banner->ShownText(), "") << "it goes after its moment";

    // The level again: its fever was given, so nothing is announced.
    flow().ReStart();
    Press('W');
    Frames(150);
    // The empty brick list proves that the second run did ram the brick; otherwise the silence
    // checked below would mean nothing.
    EXPECT_TRUE(map().dictBrick.empty()) << "the brick broke again";
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(banner->ShownText(), "");
}

TEST_F(HudMomentsTest, ANewStartTakesTheBannerAway) {
    PlayLevel(LevelFromRows(kOneBrick, 3), 2);
    Press('W');
    RunUntil([] { return GamePlayManager::enterFever; }, 200);
    // The banner must be up before the restart, or the last check would pass without testing
    // anything.
    ASSERT_NE(FeverBanner::instance->ShownText(), "");
    // No frame runs before the next check, so the restart itself has to clear the banner.
    flow().ReStart();
    EXPECT_EQ(FeverBanner::instance->ShownText(), "");
}

TEST_F(HudMomentsTest, TheHintWaitsForTheFirstTurnOfAnyKind) {
    // The on-screen direction buttons are one kind of turn; a key and a swipe are the others (the scripted
    // runs show those).
    PlayLevel(LevelFromRows(kOneBrick, 3), 1);
    SteerHint* hint = SteerHint::instance.get();
    ASSERT_NE(hint, nullptr);
    Frames(30);
    EXPECT_EQ(hint->ShownText(), "Swipe to steer or use the keys");
    // Tap looks for active objects, so the pad is switched on and given a frame before its button
    // is used.
    PlayerData::instance()->IsShowUICtrl(true);
    Frames(1);
    Tap("BtnRight");
    Frames(1);
    // Shows that the tap did turn the snake, so the hint left because of a turn.
    EXPECT_EQ(head().curDir, AxisDir::EAST);
    EXPECT_EQ(hint->ShownText(), "");
    // The hint was up after 30 frames at the start; the same wait must not bring it back.
    Frames(30);
    EXPECT_EQ(hint->ShownText(), "") << "gone for this start";
}

class PhoneHudMomentsTest : public HudMomentsTest {
  protected:
    void SetUp() override {
        GameSceneOptions phone;
        phone.keyboard = false;
        // The scene is started inside the base SetUp, so options set after it would come too late.
        SetGameSceneOptions(phone);
        HudMomentsTest::SetUp();
    }
};

TEST_F(PhoneHudMomentsTest, APhoneIsShownTheSwipeAlone) {
    PlayLevel(LevelFromRows(kOneBrick, 3), 1);
    Frames(2);
    EXPECT_EQ(SteerHint::instance->ShownText(), "Swipe to steer");
    EXPECT_EQ(SteerHint::instance->view->Find("Card/Keys"), nullptr) << "no keys drawn";
}
