/*
 * Raises the application's pause and quit events around a level in play and reads the saved
 * profile back from disk. The fixture opens a profile folder and starts play before each test, so
 * a save shows up as text in that file. The tests set a coin number and look for its digits right
 * after the event, with no frame run in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Preferences.h"
#include "support/GameWorld.h"

using testing_support::LevelFromRows;

namespace {

class LifecycleTest : public testing_support::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        engine::Preferences::Open(dir / "profile");
        WatchLifecycle();
        PlayLevel(LevelFromRows({"D....", ".....", ".....", "..H.."}, 1));
        Press('W');
        Frames(3);
    }
    std::string Saved() { return engine::ReadFileText(dir / "profile" / "prefs.json").value_or(""); }
};

}  // namespace

TEST_F(LifecycleTest, LeavingTheScreenSavesTheProfileAtOnceAndPausesPlay) {
    ASSERT_TRUE(flow().isPlaying());
    PlayerData::instance()->Coin(4321);
    // The coins are only in memory so far; without this check, the search below could succeed on
    // an earlier save.
    ASSERT_EQ(Saved().find("4321"), std::string::npos);

    engine::Application::onPause().Raise(true);
    EXPECT_NE(Saved().find("4321"), std::string::npos) << "saved before the next frame";
    EXPECT_EQ(flow().curState, E_FlowState::Pause);

    // Back on the screen the game waits for the player to go on.
    engine::Application::onPause().Raise(false);
    Frames(3);
    EXPECT_EQ(flow().curState, E_FlowState::Pause);
}

TEST_F(LifecycleTest, LeavingTheScreenOutsidePlayLeavesTheStateAndQuittingSavesToo) {
    flow().Pause();
    flow().Continue();
    flow().BackToMenu();
    ASSERT_EQ(flow().curState, E_FlowState::Menu);
    engine::Application::onPause().Raise(true);
    EXPECT_EQ(flow().curState, E_FlowState::Menu);

    PlayerData::instance()->Coin(8765);
    engine::Application::onQuit().Raise();
    EXPECT_NE(Saved().find("8765"), std::string::npos);
}
