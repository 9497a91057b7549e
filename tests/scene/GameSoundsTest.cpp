/*
 * Checks the set of sounds that a scene gets, from building the manager to playing by name. Clips
 * are looked up through the manager, compared with what the audio layer holds under the same name,
 * and then played, with the audio history as the witness. Another test compares prepared music
 * with freshly made tracks, sample by sample. The last looks at the character names and their
 * calls without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/SoundManager.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "scene/audio/GameSounds.h"
#include "scene/audio/SoundRecipes.h"
#include "support/TestWorld.h"

using QxTool::SoundManager;

class GameSoundsTest : public testing_support::TestWorld {};

TEST_F(GameSoundsTest, TheGameSceneGetsAManagerWithEverySoundItAsksFor) {
    engine::GameObject* root = scene().Create("Game");
    BuildSoundManager(*root);
    engine::GameObject* go = root->Find("SoundManager");
    ASSERT_NE(go, nullptr);
    SoundManager* m = go->GetComponent<SoundManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(SoundManager::instance(), m);

    std::vector<std::string> wanted{"dead",      "brick_broke", "enterFever", "success",  "item_upgrade",
                                    "btnSound",  "eat",         "coin",       "star",     "door",
                                    "item_take", "lightning",   "magnet",     "crosshair"};
    // A character's call goes by its name with a prefix, such as "char_snake".
    for (const std::string& name : synth::CharacterNames())
        wanted.push_back("char_" + name);
    for (const std::string& name : wanted) {
        ASSERT_NE(SoundManager::GetSound(name), nullptr) << name;
        EXPECT_EQ(engine::Audio::GetClip(name), SoundManager::GetSound(name)) << name;
    }
    for (const char* name : {"menu", "play_1", "play_2", "play_3"})
        EXPECT_NE(SoundManager::GetMusic(name), nullptr) << name;
    // Must hold before the first entry is read below.
    ASSERT_EQ(m->rangeSounds.size(), 1u);
    EXPECT_EQ(m->rangeSounds[0].name, "strike_brick");
    EXPECT_EQ(m->rangeSounds[0].sounds.size(), 3u);

    Frames(1);
    SoundManager::PlaySound("brick_broke", {});
    SoundManager::PlayRangeSound("strike_brick", {});
    SoundManager::PlayMusic("menu", true);
    const auto& h = engine::Audio::history();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0], "brick_broke");
    // Finding the prefix at position 0 accepts whichever variant was picked, as the test does not
    // fix the choice.
    EXPECT_EQ(h[1].rfind("strike_brick_", 0), 0u);
    EXPECT_EQ(h[2], "menu");
    EXPECT_TRUE(m->music->loop);
}

TEST_F(GameSoundsTest, SoundsForADeviceAreTimedAtOnceAndMadeWholeWithTheSameSamplesWhenFirstPlayed) {
    // The set is the run's: when an earlier test has made it whole already, this asks for nothing new.
    PrepareGameSounds(true);
    engine::GameObject* root = scene().Create("Game");
    BuildSoundManager(*root);
    const std::vector<synth::ClipPtr> tracks = synth::MakeMusicTracks();
    ASSERT_EQ(tracks.size(), 4u);
    for (const synth::ClipPtr& made : tracks) {
        const auto music = SoundManager::GetMusic(made->name);
        ASSERT_NE(music, nullptr) << made->name;
        // The frame count must be right even while the clip holds no samples yet.
        EXPECT_EQ(music->frames(), made->samples.size()) << made->name << " takes its time before it is made";
        EXPECT_GT(music->length(), 8.0f) << made->name;
        // A clip without samples is made here through its own maker; one already whole is used as
        // it stands, so the order of the tests does not matter.
        const auto whole = music->samples.empty() && music->make ? music->make() : music;
        ASSERT_NE(whole, nullptr) << made->name;
        EXPECT_EQ(whole->samples, made->samples) << made->name;
    }
    const auto coin = SoundManager::GetSound("coin");
    EXPECT_TRUE(!coin->samples.empty() || (coin->make && !coin->make()->samples.empty()));
}

TEST_F(GameSoundsTest, EveryCharacterHasItsOwnCall) {
    const auto& names = synth::CharacterNames();
    EXPECT_EQ(names.size(), 20u);
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.front(), "snake") << "the starting character comes first";
    const auto calls = synth::MakeCharacterSounds();
    // Equal sizes keep the index below in range; calls must also come in the order of the names.
    ASSERT_EQ(calls.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(calls[i]->name, "char_" + names[i]);
}
