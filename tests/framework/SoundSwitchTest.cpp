/*
 * Presses mute switches and a sounding button, and checks the resulting levels, preferences, icons
 * and play history. A muting press stores the current level under the switch's own key, such as
 * Qx_Music_Volume, and sets the manager's level to zero; the next press brings back the stored
 * level or, failing that, a default. The manager saves its level under a different key,
 * Qx_MusicVolume, so both values can be checked. Tests make the manager first, because a new
 * switch takes its icon from the current level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/SoundManager.h"
#include "framework/SoundPlay.h"
#include "framework/UIBtnPressSound.h"
#include "framework/UISoundSwitch.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Preferences;
using QxTool::SoundManager;
using QxTool::UIBtnPressSound;
using QxTool::UISoundSwitch;
using SwitchType = UISoundSwitch::_SwitchType;

// A sound manager with a "btnSound" clip, and mute switches with an icon and a button.
class SoundSwitchTest : public testing_support::TestWorld {
  protected:
    void MakeManager() {
        scene().Create("SoundManager", nullptr, [](GameObject& g) {
            auto* m = g.AddComponent<SoundManager>();
            auto clip = std::make_shared<engine::AudioClip>();
            // This is the name UIBtnPressSound asks for when its soundName is left alone.
            clip->name = "btnSound";
            clip->samples.assign(2000, 0.1f);
            m->sounds = {clip};
        });
    }
    UISoundSwitch* MakeSwitch(SwitchType type) {
        // The fields are filled in the creation callback, before the switch wakes, and the button
        // is added first so that it is already there to listen to.
        GameObject* go = scene().CreateUI("Switch", nullptr, [this, type](GameObject& g) {
            g.AddComponent<engine::Button>();
            auto* icon = g.AddComponent<engine::Image>();
            auto* s = g.AddComponent<UISoundSwitch>();
            s->switchType = type;
            s->imgIcon = engine::Ref<engine::Image>(icon);
            // Plain pointers to the fixture's own sprites, so an icon can be compared by address
            // with &on or &off.
            s->sprOn = &on;
            s->sprOff = &off;
        });
        return go->GetComponent<UISoundSwitch>();
    }
    static const engine::Sprite* Icon(UISoundSwitch* s) { return s->imgIcon->sprite(); }
    // Goes through the button instead of calling OnSwitch, so it also shows that the switch
    // listens to its button.
    static void Press(UISoundSwitch* s) { s->GetComponent<engine::Button>()->Click(); }

    // Only their identity matters.
    engine::Sprite on;
    engine::Sprite off;
};

TEST_F(SoundSwitchTest, AMusicSwitchRemembersTheLevelItMuted) {
    MakeManager();
    SoundManager::musicVolume(0.7f);
    UISoundSwitch* s = MakeSwitch(SwitchType::Music);
    EXPECT_EQ(Icon(s), &on);

    Press(s);
    EXPECT_EQ(SoundManager::musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Qx_Music_Volume"), 0.7f);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(Preferences::GetFloat("Qx_MusicVolume", -1.0f), 0.0f) << "the muted level is saved";
    EXPECT_EQ(Icon(s), &off);

    Press(s);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Qx_MusicVolume"), 0.7f);
    EXPECT_EQ(Icon(s), &on);
}

TEST_F(SoundSwitchTest, OnAFreshInstallUnmutingRestoresTheDefaultLevel) {
    struct Case {
        SwitchType type;
        const char* savedKey;  // the manager's own key, saved as muted before start
        float expected;
    };
    const Case cases[] = {
        {SwitchType::Music, "Qx_MusicVolume", 0.5f},
        {SwitchType::Sound, "Qx_SoundVolume", 1.0f},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        // The level was saved as muted but no switch stored what it was before, so the press has
        // only the default to go back to.
        Preferences::SetFloat(c.savedKey, 0.0f);
        MakeManager();
        UISoundSwitch* s = MakeSwitch(c.type);
        EXPECT_EQ(Icon(s), &off) << c.savedKey;
        Press(s);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(c.savedKey), c.expected) << c.savedKey;
        EXPECT_EQ(Icon(s), &on) << c.savedKey;
    }
}

TEST_F(SoundSwitchTest, MutingEverythingSilencesBothButUnmutingBringsBackOnlyTheMaster) {
    MakeManager();
    SoundManager::soundVolume(0.8f);
    SoundManager::musicVolume(0.4f);
    UISoundSwitch* all = MakeSwitch(SwitchType::All);
    UISoundSwitch* sound = MakeSwitch(SwitchType::Sound);

    // Only the master's level of 1.0 is stored. The 0.8 and 0.4 are pulled to zero by the cap and
    // kept nowhere, so a second press cannot bring them back.
    Press(all);
    EXPECT_EQ(SoundManager::Volume(), 0.0f);
    EXPECT_EQ(SoundManager::soundVolume(), 0.0f);
    EXPECT_EQ(SoundManager::musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Qx_All_Volume"), 1.0f);

    Press(all);
    EXPECT_FLOAT_EQ(SoundManager::Volume(), 1.0f);
    EXPECT_EQ(SoundManager::soundVolume(), 0.0f);
    EXPECT_EQ(SoundManager::musicVolume(), 0.0f);
    EXPECT_EQ(Icon(all), &on);
    // Refreshed by hand, because the sound level was changed through the other switch.
    sound->Refresh();
    EXPECT_EQ(Icon(sound), &off);
    // The press gives the default of 1.0 and not the earlier 0.8.
    Press(sound);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 1.0f) << "nothing was stored for the sound switch";
}

TEST_F(SoundSwitchTest, TheIconFollowsTheLevelAndAnUnknownTypeShowsOff) {
    MakeManager();
    UISoundSwitch* s = MakeSwitch(SwitchType::Sound);
    EXPECT_EQ(Icon(s), &on);
    SoundManager::soundVolume(0.0f);
    // Hiding and showing the object is what updates the icon here; the level was changed behind
    // the switch's back.
    s->gameObject().SetActive(false);
    s->gameObject().SetActive(true);
    EXPECT_EQ(Icon(s), &off) << "refreshed when shown again";

    s->switchType = static_cast<SwitchType>(7);
    // At full level a sound switch would show on, so the off icon can only come from the unknown
    // type.
    SoundManager::soundVolume(1.0f);
    s->Refresh();
    EXPECT_EQ(Icon(s), &off);
    s->OnSwitch();
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 1.0f) << "no level is touched";
}

TEST_F(SoundSwitchTest, APressedControlClicksAtItsPosition) {
    MakeManager();
    GameObject* go = scene().Create("Button", nullptr, [](GameObject& g) {
        g.AddComponent<engine::Button>();
        g.AddComponent<UIBtnPressSound>();
    });
    // Moved after creation, so the sound must use the position at the time of the press.
    go->position({5, 6, 0});
    Frames(1);

    go->GetComponent<engine::Button>()->Click();
    ASSERT_EQ(engine::Audio::history().size(), 1u);
    EXPECT_EQ(engine::Audio::history().back(), "btnSound");
    SoundManager* m = SoundManager::instance();
    EXPECT_EQ(m->existingAudios.back()->gameObject().position(), engine::Vec3(5, 6, 0));

    auto* press = go->GetComponent<UIBtnPressSound>();
    // Pressing the component directly plays the sound as well, without a click on the button.
    press->OnPointerDown();
    EXPECT_EQ(engine::Audio::history().size(), 2u);
    // The name is read at each press, so the change takes effect at once and an unknown name adds
    // nothing to the history.
    press->soundName = "nope";
    press->OnPointerDown();
    EXPECT_EQ(engine::Audio::history().size(), 2u);
}
