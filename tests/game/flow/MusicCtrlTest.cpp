/*
 * Follows the music as the flow moves between menu and play, telling tracks apart by the name of
 * the sound manager's current music object.
 */
#include <gtest/gtest.h>

#include "framework/SoundManager.h"
#include "game/flow/FlowManager.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "support/GameWorld.h"

namespace {
class MusicCtrlTest : public testing_support::GameWorld {
  protected:
    // Without a manager or a track the name is empty, so a check fails with a readable difference
    // instead of following a null pointer.
    std::string Track() {
        QxTool::SoundManager* sound = QxTool::SoundManager::instance();
        return sound && sound->music ? sound->music->gameObject().name() : "";
    }
};

const char* kTiny =
    R"({"width":5,"height":5,"charPos":{"xPos":2,"yPos":0},"charLen":1,"doorPos":{"xPos":2,"yPos":4},
  "star01":{"xPos":0,"yPos":4},"star02":{"xPos":4,"yPos":4},"star03":{"xPos":0,"yPos":0},"bricks":[],"others":[]})";
}  // namespace

TEST_F(MusicCtrlTest, MenuMusicThenOnePlayTrackUntilTheMenuReturnsAndAgainWhenPlayResumes) {
    EXPECT_EQ(Track(), "Music(menu)");
    PlayLevel(kTiny);
    std::string play = Track();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. Which play track was picked is left open.
    EXPECT_EQ(play.rfind("Music(play_", 0), 0u) << play;
    flow().Pause();
    flow().Continue();
    flow().ReStart();
    flow().Failed();
    EXPECT_EQ(Track(), play) << "the track keeps playing through pause, restart and failure";
    flow().BackToMenu();
    EXPECT_EQ(Track(), "Music(menu)");
    PlayLevel(kTiny);
    EXPECT_EQ(Track().rfind("Music(play_", 0), 0u) << "playing again after the menu brings a play track back";
}
