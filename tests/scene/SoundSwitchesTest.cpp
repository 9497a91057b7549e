/*
 * Taps the four sound and music switches and reads back both volumes and the icon. One loop serves
 * both places: the pause panel's cases first start a level and pause it, and go back to the menu
 * at the end. The volumes are static in SoundManager, so a round sets both before it taps.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "support/MenuWorld.h"

using QxTool::SoundManager;

// The sound and music switches that the scene builds, on the start screen and on the pause panel.
class SoundSwitchesTest : public testing_support::MenuWorld {
  protected:
    // A missing icon, image or sprite gives "none", which fails the comparison with a readable
    // value instead of crashing.
    std::string IconOf(const std::string& button) {
        engine::GameObject* icon = Obj(button + "/Icon");
        const engine::Image* img = icon ? icon->GetComponent<engine::Image>() : nullptr;
        return img && img->sprite() ? img->sprite()->name : "none";
    }
};

TEST_F(SoundSwitchesTest, EachSwitchMutesItsOwnLevelAndShowsItWithItsOwnIcon) {
    struct Case {
        const char* button;
        bool music;
        bool onPausePanel;
    };
    for (const Case c : {Case{"BtnMenuSound", false, false}, Case{"BtnMenuMusic", true, false},
                         Case{"BtnSound", false, true}, Case{"BtnMusic", true, true}}) {
        SCOPED_TRACE(c.button);
        if (c.onPausePanel) {
            PlayLevel(kOpen);
            ASSERT_TRUE(Tap("BtnPause"));
        }
        // Two different levels, so that a switch acting on the wrong one, or restoring the other's
        // value, shows up.
        SoundManager::soundVolume(0.6f);
        SoundManager::musicVolume(0.7f);
        const std::string kind = c.music ? "icon_music_" : "icon_sound_";
        EXPECT_EQ(IconOf(c.button), kind + "on");

        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(SoundManager::musicVolume(), c.music ? 0.0f : 0.7f);
        EXPECT_EQ(SoundManager::soundVolume(), c.music ? 0.6f : 0.0f);
        EXPECT_EQ(IconOf(c.button), kind + "off");

        // The second tap has to bring back the level from before the mute, 0.6 or 0.7, and not
        // full volume.
        ASSERT_TRUE(Tap(c.button));
        EXPECT_FLOAT_EQ(SoundManager::musicVolume(), 0.7f);
        EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.6f);
        EXPECT_EQ(IconOf(c.button), kind + "on");
        if (c.onPausePanel) {
            ASSERT_TRUE(Tap("BtnPauseMenu"));
        }
    }
}
