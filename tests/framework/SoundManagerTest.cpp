/*
 * Drives the static calls of SoundManager over simulated frames and checks the play history, the
 * log, the saved preferences and the player lists. A sound request takes a SoundPlay from gcAudios
 * into existingAudios, and the player goes back when its clip ends, its fade-out is over or it is
 * stopped. Music runs on one separate source, which an exclusive sound silences until it finishes.
 * A master volume caps the sound and music levels, and these reach the preferences only through
 * SaveVolume.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/SoundManager.h"
#include "framework/SoundPlay.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

using engine::GameObject;
using QxTool::SoundManager;
using QxTool::SoundPlay;

namespace {
// Builds a constant, audible clip at 1000 samples a second, so its length follows from the sample
// count: 0.5 s gives 500 samples. The low rate keeps the buffers small.
SoundManager::Clip TestClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<size_t>(seconds * 1000.0f), 0.1f);
    return clip;
}

constexpr float kFrame = 1.0f / 60.0f;
// Adding 0.5 before the truncating cast rounds to the nearest frame: 0.25 s gives 15 and 0.55 s
// gives 33. Without it a quotient a hair below 15 would lose a frame.
int FramesFor(float seconds) {
    return static_cast<int>(seconds / kFrame + 0.5f);
}
}  // namespace

// A manager with a short "beep" (0.5 s), a "long" sound (1 s), a group of three "hit" variants and two
// music tracks, woken and stepped once so that its players have started.
class SoundManagerTest : public testing_support::TestWorld {
  protected:
    // configure runs last in the creation callback, so it can replace the clip lists or limitCount
    // before the manager wakes and fills its pool. The scene holds the object, so the returned
    // pointer is of no use after the manager is destroyed.
    SoundManager* Make(std::function<void(SoundManager&)> configure = {}) {
        GameObject* go = scene().Create("SoundManager", nullptr, [configure](GameObject& g) {
            auto* m = g.AddComponent<SoundManager>();
            // The null entry sits in front of "long", and another in front of the music tracks, so
            // a lookup by name has to step over empty slots to find them.
            m->sounds = {TestClip("beep", 0.5f), nullptr, TestClip("long", 1.0f)};
            m->rangeSounds = {
                {"hit", {TestClip("hit_1", 0.2f), TestClip("hit_2", 0.2f), TestClip("hit_3", 0.2f)}}};
            m->musics = {nullptr, TestClip("m1", 4.0f), TestClip("m2", 4.0f)};
            if (configure) configure(*m);
        });
        Frames(1);
        // Cleared after the first frame, so Started and the history checks count only what happens
        // after Make.
        engine::Audio::ClearHistory();
        return go->GetComponent<SoundManager>();
    }
    // The history keeps sounds that have already ended, so this is a running total of starts and
    // not the number now playing.
    static int Started(const std::string& clip) {
        const auto& h = engine::Audio::history();
        return static_cast<int>(std::count(h.begin(), h.end(), clip));
    }
    // New players join existingAudios at the back, so this is the latest one, or null when none is
    // in use. Take it straight after the play call, before another sound goes behind it.
    static SoundPlay* LastInUse(SoundManager& m) {
        return m.existingAudios.empty() ? nullptr : m.existingAudios.back().get();
    }
    // Compares the whole name, and only of direct children, so "SoundPlay", "SoundPlay(beep)" and
    // "gc_SoundPlay(beep)" count separately: a player not yet used, one in use and one given back.
    static size_t CountChildren(SoundManager& m, const std::string& name) {
        size_t n = 0;
        for (GameObject* c : m.gameObject().children())
            if (c->name() == name) ++n;
        return n;
    }
};

TEST_F(SoundManagerTest, StartUpMakesThePoolAndTheMusicPlayerAndLoadsTheSavedVolumes) {
    // The levels have to be stored before Make, because the manager loads them while it starts.
    engine::Preferences::SetFloat("Qx_SoundVolume", 0.3f);
    engine::Preferences::SetFloat("Qx_MusicVolume", 0.2f);
    SoundManager* m = Make();
    EXPECT_EQ(SoundManager::instance(), m);
    // Twenty is the pool size when limitCount is left alone. The players are made up front and all
    // begin on the free list.
    EXPECT_EQ(m->gcAudios.size(), 20u);
    EXPECT_TRUE(m->existingAudios.empty());
    EXPECT_EQ(CountChildren(*m, "SoundPlay"), 20u);
    ASSERT_TRUE(m->music);
    EXPECT_EQ(m->music->gameObject().name(), "Music");
    EXPECT_EQ(m->music->gameObject().parent(), &m->gameObject());
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(SoundManager::Volume(), 1.0f);
    EXPECT_EQ(engine::Audio::history().size(), 0u) << "no music unless asked for";
}

TEST_F(SoundManagerTest, FreshInstallVolumesAndMusicOnAwakeWithASmallerPool) {
    SoundManager* m = Make([](SoundManager& sm) {
        // limitCount has to change before the manager wakes, since the pool is filled at start-up
        // and not on demand.
        sm.limitCount = 3;
        sm.playMusicOnAwake = true;
        sm.musics.erase(sm.musics.begin());  // the first track must be a real one
    });
    EXPECT_EQ(m->gcAudios.size(), 3u);
    // With nothing stored, sounds begin at full level and music at half.
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume(), 0.5f);
    // Asks the source itself, because Make has already cleared the history in which this start was
    // noted.
    EXPECT_TRUE(m->music->isPlaying());
    EXPECT_TRUE(m->music->loop);
    EXPECT_EQ(m->music->gameObject().name(), "Music(m1)");
}

// No manager is made here, so the static calls find no instance. They must return without playing,
// saving or logging, and the getters fall back to null or 0.
TEST_F(SoundManagerTest, WithoutAManagerEverythingIsQuiet) {
    engine::GameObject* go = scene().Create("source");
    auto* source = go->AddComponent<engine::AudioSource>();
    // The source has a clip of its own and could play without a manager, yet the history must stay
    // empty for it too.
    source->clip = TestClip("beep", 0.5f);
    SoundManager::PlaySound("beep", {1, 2, 0}, 1, 1, 1);
    SoundManager::PlaySound(source);
    SoundManager::PlaySound(TestClip("beep", 0.5f), {}, 0);
    SoundManager::PlaySoundAndSetVol("beep", {}, 0, 1);
    SoundManager::ForcePlaySound("beep", 1);
    SoundManager::PlayRangeSound("hit");
    SoundManager::PlayAndWaitOther("beep");
    SoundManager::StopSound("beep");
    SoundManager::SetSoundWaitFadeOutTime("beep", 1);
    SoundManager::StopAllAndPauseMusic();
    SoundManager::PlayMusic("m1", true);
    SoundManager::PauseMusic();
    SoundManager::ContinueMusic();
    SoundManager::StopMusic();
    SoundManager::SetVolumeToCurList(1);
    SoundManager::Volume(0.5f);
    SoundManager::soundVolume(0.5f);
    SoundManager::musicVolume(0.5f);
    SoundManager::SaveVolume();
    SoundManager::LoadVolume();
    EXPECT_EQ(SoundManager::GetSoundPlay(), nullptr);
    EXPECT_EQ(SoundManager::GetSound("beep"), nullptr);
    EXPECT_EQ(SoundManager::GetMusic("m1"), nullptr);
    EXPECT_EQ(SoundManager::GetRange("hit"), nullptr);
    EXPECT_EQ(SoundManager::Volume(), 0.0f);
    EXPECT_EQ(SoundManager::soundVolume(), 0.0f);
    EXPECT_EQ(SoundManager::musicVolume(), 0.0f);
    EXPECT_TRUE(engine::Audio::history().empty());
    EXPECT_TRUE(engine::Log::Entries().empty());
    EXPECT_FALSE(engine::Preferences::HasKey("Qx_SoundVolume"));
}

TEST_F(SoundManagerTest, TwentyOneSoundsOnOneFrameTwentyPlayTheLastIsDropped) {
    SoundManager* m = Make();
    // No frame runs inside the loop, so no player is given back and request 21 finds the pool
    // empty.
    for (int i = 0; i < 21; ++i)
        SoundManager::PlaySound("beep", {});
    EXPECT_EQ(Started("beep"), 20);
    EXPECT_EQ(Errors(" sound exceed limit count   beep"), 1);
    EXPECT_EQ(Infos(" sound exceed limit count   "), 1) << "the pool itself notes it too";
    EXPECT_TRUE(m->gcAudios.empty());
    EXPECT_EQ(m->existingAudios.size(), 20u);
    EXPECT_EQ(SoundManager::curList().size(), 20u);
    EXPECT_EQ(CountChildren(*m, "SoundPlay(beep)"), 20u);

    // The clip lasts 30 frames; two more leave room for the finish to be noticed and the player to
    // be returned.
    Frames(FramesFor(0.5f) + 2);
    EXPECT_EQ(m->gcAudios.size(), 20u);
    EXPECT_TRUE(m->existingAudios.empty());
    EXPECT_TRUE(SoundManager::curList().empty());
    // A returned player keeps its last clip's name behind the gc_ prefix and does not go back to
    // plain "SoundPlay".
    EXPECT_EQ(CountChildren(*m, "gc_SoundPlay(beep)"), 20u);
    SoundManager::PlaySound("beep", {});
    EXPECT_EQ(Started("beep"), 21) << "a freed player serves the next sound";
}

TEST_F(SoundManagerTest, EveryFormReportsAFullPoolInItsOwnWay) {
    struct Case {
        const char* label;
        std::function<void()> play;
        int namedErrors;  // " sound exceed limit count   x"
        int plainErrors;  // the same text without a name, as an error
    };
    // The pool writes its info line once for all six forms; they differ in the errors added to it.
    // PlaySoundAndSetVol adds none, and playing by clip reports without a name.
    const std::vector<Case> cases{
        {"by name", [] { SoundManager::PlaySound("x", {}); }, 1, 1},
        {"by clip", [] { SoundManager::PlaySound(TestClip("x", 1), {}, 0); }, 0, 1},
        {"with a volume", [] { SoundManager::PlaySoundAndSetVol("x", {}, 0, 1); }, 0, 0},
        {"forced", [] { SoundManager::ForcePlaySound("x", 1); }, 1, 1},
        {"from a group", [] { SoundManager::PlayRangeSound("x", {}); }, 1, 1},
        {"exclusive", [] { SoundManager::PlayAndWaitOther("x", {}); }, 1, 1},
    };
    for (const Case& c : cases) {
        // Drops the previous case's manager and log, so the counts belong to this form alone.
        engine::ResetAll();
        Make([](SoundManager& sm) { sm.limitCount = 1; });
        // Uses up the only player. The name "x" matches no clip, yet the report is about the
        // limit, so a full pool is noticed whether or not the name exists.
        SoundManager::PlaySound("long", {});
        c.play();
        EXPECT_EQ(Errors(" sound exceed limit count   x"), c.namedErrors) << c.label;
        EXPECT_EQ(Errors(" sound exceed limit count   "), c.plainErrors) << c.label;
        EXPECT_EQ(Infos(" sound exceed limit count   "), 1) << c.label;
        EXPECT_EQ(Started("long"), 1) << c.label << ": the playing sound is left alone";
    }
}

TEST_F(SoundManagerTest, ALoopedSoundFadesInHoldsAndFadesOutThenReturnsToThePool) {
    SoundManager* m = Make();
    // Set before playing, as this level is the top of the fade-in and the start of the fade-out.
    SoundManager::soundVolume(0.8f);
    // The three numbers are a total of 3 s, a fade-in of 0.5 s and a fade-out of 1 s. The level
    // should therefore climb to 0.8 by 0.5 s, hold until 3 - 1 = 2 s and be gone at 3 s.
    SoundManager::PlaySound("beep", {3, 4, 0}, 3.0f, 0.5f, 1.0f);
    SoundPlay* p = LastInUse(*m);
    ASSERT_NE(p, nullptr);
    engine::AudioSource* audio = p->audioSource();
    EXPECT_TRUE(audio->loop);
    EXPECT_EQ(p->gameObject().position(), engine::Vec3(3, 4, 0));
    EXPECT_EQ(audio->volume, 0.0f);

    Frames(FramesFor(0.25f));
    // After 15 of the 30 fade-in frames the level is 0.8 * 0.5 = 0.4. One frame moves it by 0.8 /
    // 30, about 0.027, so the tolerance allows for one frame either way.
    EXPECT_NEAR(audio->volume, 0.4f, 0.03f) << "half way up the fade-in";
    Frames(FramesFor(0.75f));
    EXPECT_FLOAT_EQ(audio->volume, 0.8f);
    EXPECT_TRUE(audio->isPlaying()) << "the half-second clip loops";
    Frames(FramesFor(0.9f));  // 1.9 s
    EXPECT_FLOAT_EQ(audio->volume, 0.8f) << "full volume until 2 s";
    // The flag stays up while the sound waits for its fade-out to begin and drops once the fade is
    // running, as the check at 2.5 s shows.
    EXPECT_TRUE(p->isWaitDisable);
    Frames(FramesFor(0.6f));  // 2.5 s
    EXPECT_FALSE(p->isWaitDisable);
    EXPECT_NEAR(audio->volume, 0.4f, 0.05f) << "half way down the fade-out";
    EXPECT_EQ(m->existingAudios.size(), 1u);
    Frames(FramesFor(0.55f));  // 3.05 s
    EXPECT_TRUE(m->existingAudios.empty());
    EXPECT_EQ(m->gcAudios.size(), 20u);
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(SoundManagerTest, AStoppedSoundLeavesNoFadeBehindForThePlayersNextSound) {
    // With a single player the next sound must reuse the one just stopped, which is what would
    // bring a leftover fade to light.
    SoundManager* m = Make([](SoundManager& sm) { sm.limitCount = 1; });
    // Stopped in the middle of its fade-out.
    SoundManager::PlaySound("long", {}, 3.0f, 0.0f, 1.0f);
    // The fade-out covers 2 s to 3 s, so the stop comes with 0.7 s of it still to run.
    Frames(FramesFor(2.3f));
    SoundManager::StopSound("long");
    ASSERT_TRUE(m->existingAudios.empty());
    SoundManager::PlaySound("long", {}, 3.0f, 0.0f, 0.0f);
    SoundPlay* p = LastInUse(*m);
    // One second outlasts those 0.7 s, so a fade that survived the stop would have ended the new
    // sound by now.
    Frames(FramesFor(1.0f));
    ASSERT_EQ(LastInUse(*m), p) << "the old fade-out must not end the new sound";
    EXPECT_FLOAT_EQ(p->audioSource()->volume, 1.0f);

    // Stopped in the middle of its fade-in.
    SoundManager::StopSound("long");
    SoundManager::PlaySound("long", {}, 0.0f, 1.0f, 0.0f);
    // Only a fifth of the one-second fade-in has run when the sound is stopped.
    Frames(FramesFor(0.2f));
    SoundManager::StopSound("long");
    SoundManager::PlaySound("long", {});
    // A surviving fade-in would stand at about half here, 0.2 + 0.3 s into its second, well below
    // the expected 1. The clip lasts 1 s, so the new sound is still playing.
    Frames(FramesFor(0.3f));
    EXPECT_FLOAT_EQ(p->audioSource()->volume, 1.0f) << "the old fade-in must not pull the new sound down";
}

TEST_F(SoundManagerTest, PlayersAreNamedAfterTheirClipAndFinishOnce) {
    SoundManager* m = Make([](SoundManager& sm) { sm.limitCount = 1; });
    int finished = 0;
    SoundManager::PlaySound("beep", {});
    SoundPlay* p = LastInUse(*m);
    // The listener goes on the player after the play call. A finish clears it, so a listener is
    // good for one sound and has to be added again for the next.
    p->eventFinish += [&] { ++finished; };
    EXPECT_EQ(p->gameObject().name(), "SoundPlay(beep)");
    EXPECT_EQ(p->SoundName(), "beep");
    Frames(FramesFor(0.5f) + 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(p->gameObject().name(), "gc_SoundPlay(beep)");
    SoundManager::PlaySound("beep", {});
    Frames(FramesFor(0.5f) + 2);
    EXPECT_EQ(finished, 1) << "the listener was cleared after the first finish";
    // Two failed requests in a row on a pool of one: the player must come back each time, and its
    // name must not gather another gc_ prefix on the way.
    SoundManager::PlaySound("nope", {});
    SoundManager::PlaySound("nope", {});
    EXPECT_EQ(p->gameObject().name(), "gc_SoundPlay(beep)");
}

TEST_F(SoundManagerTest, UnknownNamesPlayNothingAndGiveThePlayerBack) {
    SoundManager* m = Make();
    // Music plays throughout, so the failed requests can be seen to leave it alone and to add
    // nothing after it in the history.
    SoundManager::PlayMusic("m1", true);
    // The last entry passes an empty clip instead of an unknown name and must end the same way,
    // with the player back in the pool.
    const std::vector<std::function<void()>> plays{
        [] { SoundManager::PlaySound("nope", {}); },
        [] { SoundManager::PlaySoundAndSetVol("nope", {}, 0, 1); },
        [] { SoundManager::ForcePlaySound("nope", 1); },
        [] { SoundManager::PlayRangeSound("nope", {}); },
        [] { SoundManager::PlaySound(SoundManager::Clip(), {}, 0); },
    };
    for (const auto& play : plays)
        play();
    EXPECT_EQ(m->gcAudios.size(), 20u);
    EXPECT_TRUE(m->existingAudios.empty());
    EXPECT_TRUE(SoundManager::curList().empty());
    EXPECT_EQ(engine::Audio::history(), std::vector<std::string>{"m1"});

    SoundManager::PlayMusic("nope", true);
    EXPECT_EQ(Errors("music is null  nope"), 1);
    EXPECT_TRUE(m->music->isPlaying());
    EXPECT_EQ(m->music->clip->name, "m1") << "the current music keeps playing";

    // An exclusive sound silences the music until it finishes. A sound that never starts has no
    // finish to bring the music back, so the music must be left playing.
    SoundManager::PlayAndWaitOther("nope", {});
    EXPECT_TRUE(m->music->isPlaying()) << "nothing to wait for: the music carries on";
    EXPECT_EQ(SoundManager::GetSound("nope"), nullptr);
    // "beep" is a known sound but neither a track nor a group: each lookup searches its own list
    // only.
    EXPECT_EQ(SoundManager::GetMusic("beep"), nullptr);
    EXPECT_EQ(SoundManager::GetRange("beep"), nullptr);
}

TEST_F(SoundManagerTest, AGroupPlaysOneOfItsClipsAtRandom) {
    Make();
    // A fixed seed makes the draws repeatable. Forty draws from three equally likely clips would
    // miss one of them less than once in a million.
    engine::Random::InitState(7);
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        SoundManager::Clip c = SoundManager::GetRange("hit");
        ASSERT_NE(c, nullptr);
        if (std::find(seen.begin(), seen.end(), c->name) == seen.end()) seen.push_back(c->name);
    }
    // Sorted because the order in which the variants first turn up depends on the draws.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"hit_1", "hit_2", "hit_3"}));
    SoundManager::PlayRangeSound("hit", {});
    ASSERT_EQ(engine::Audio::history().size(), 1u);
    // Starting rfind at 0 lets it match only at the very front, so the result is 0 for a name such
    // as "hit_2" and npos for a name without the prefix.
    EXPECT_EQ(engine::Audio::history().front().rfind("hit_", 0), 0u);
}

TEST_F(SoundManagerTest, VolumeRules) {
    SoundManager* m = Make();
    std::vector<float> soundEvents;
    std::vector<float> musicEvents;
    // The listeners keep the values in order, so the tests can tell both how often an event was
    // raised and with what level.
    SoundManager::eventOnSoundVolume() += [&](float v) { soundEvents.push_back(v); };
    SoundManager::eventOnMusicVolume() += [&](float v) { musicEvents.push_back(v); };

    // The master volume caps the others when lowered and leaves them when raised.
    SoundManager::soundVolume(0.8f);
    SoundManager::Volume(0.5f);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume(), 0.5f) << "already at the cap";
    SoundManager::Volume(1.0f);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume(), 0.5f);
    // 0.8 comes from the direct call and 0.5 from the cap; raising the master again adds no event.
    // Music stood at its default of 0.5 all along, so its list stays empty.
    EXPECT_EQ(soundEvents, (std::vector<float>{0.8f, 0.5f}));
    EXPECT_TRUE(musicEvents.empty());

    struct Case {
        float master;
        float set;
        float expected;
    };
    // The result is the wanted level held between 0 and the master: 1.5 under 1 gives 1, 0.9 under
    // 0.6 gives 0.6, -0.2 gives 0, and 0.3 under 0.4 passes unchanged.
    const Case cases[] = {{1.0f, 1.5f, 1.0f}, {0.6f, 0.9f, 0.6f}, {1.0f, -0.2f, 0.0f}, {0.4f, 0.3f, 0.3f}};
    for (const Case& c : cases) {
        // The master goes first because the levels are capped against the master in force when
        // they are set.
        SoundManager::Volume(c.master);
        SoundManager::soundVolume(c.set);
        SoundManager::musicVolume(c.set);
        EXPECT_FLOAT_EQ(SoundManager::soundVolume(), c.expected) << c.master << " " << c.set;
        EXPECT_FLOAT_EQ(SoundManager::musicVolume(), c.expected) << c.master << " " << c.set;
    }
    // The master is itself held between 0 and 1. At 0 it pulls the levels down with it, and
    // raising it does not restore them, so both are set anew below.
    SoundManager::Volume(-1.0f);
    EXPECT_EQ(SoundManager::Volume(), 0.0f);
    EXPECT_EQ(SoundManager::soundVolume(), 0.0f);
    SoundManager::Volume(2.0f);
    EXPECT_EQ(SoundManager::Volume(), 1.0f);

    // An unchanged value raises nothing; a change reaches the players in use and the music.
    SoundManager::soundVolume(0.7f);
    SoundManager::musicVolume(0.6f);
    // Counted after the first call with 0.7, which was a real change from 0 and raised an event of
    // its own.
    const size_t soundCount = soundEvents.size();
    SoundManager::soundVolume(0.7f);
    EXPECT_EQ(soundEvents.size(), soundCount);
    SoundManager::PlaySound("long", {});
    SoundManager::PlayMusic("m1", true);
    EXPECT_FLOAT_EQ(LastInUse(*m)->audioSource()->volume, 0.7f);
    EXPECT_FLOAT_EQ(m->music->volume, 0.6f);
    SoundManager::soundVolume(0.2f);
    SoundManager::musicVolume(0.1f);
    EXPECT_FLOAT_EQ(LastInUse(*m)->audioSource()->volume, 0.2f);
    EXPECT_FLOAT_EQ(m->music->volume, 0.1f);
    EXPECT_FLOAT_EQ(musicEvents.back(), 0.1f);

    // Volumes reach the store only when saved.
    EXPECT_FALSE(engine::Preferences::HasKey("Qx_SoundVolume"));
    SoundManager::SaveVolume();
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("Qx_SoundVolume"), 0.2f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("Qx_MusicVolume"), 0.1f);
}

TEST_F(SoundManagerTest, OtherWaysToPlayAndToStop) {
    SoundManager* m = Make();
    SoundManager::soundVolume(0.5f);

    // The 0.25 belongs to this one player. The general level stays at 0.5, as the "boom" source
    // played further down shows.
    SoundManager::PlaySoundAndSetVol("long", {}, 0, 0.25f);
    EXPECT_FLOAT_EQ(LastInUse(*m)->audioSource()->volume, 0.25f);

    // The front of the free list is the next player handed out, so moving it beforehand shows that
    // ForcePlaySound leaves the position alone.
    m->gcAudios.front()->gameObject().position({9, 9, 0});
    SoundManager::ForcePlaySound("beep", 0.3f);
    SoundPlay* forced = LastInUse(*m);
    EXPECT_FLOAT_EQ(forced->audioSource()->volume, 0.3f);
    EXPECT_FALSE(forced->audioSource()->loop);
    EXPECT_EQ(forced->gameObject().position(), engine::Vec3(9, 9, 0)) << "played where the player stands";

    GameObject* go = scene().Create("bomb");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = TestClip("boom", 1.0f);
    // A source passed in plays on its own object at the current sound level and takes no player
    // from the pool.
    SoundManager::PlaySound(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_EQ(Started("boom"), 1);

    // Both players in use are set, upwards too: "long" goes from 0.25 and "beep" from 0.3 to 0.4.
    SoundManager::SetVolumeToCurList(0.4f);
    for (const auto& p : SoundManager::curList())
        EXPECT_FLOAT_EQ(p->audioSource()->volume, 0.4f);
    SoundManager::SetVolumeToCurList(0.9f);
    EXPECT_FLOAT_EQ(SoundManager::curList().front()->audioSource()->volume, 0.5f)
        << "capped by the sound volume";
    // Negative levels become 0. The players are silent but still in use, so they have to be ended
    // separately below.
    SoundManager::SetVolumeToCurList(-1.0f);
    EXPECT_FLOAT_EQ(SoundManager::curList().front()->audioSource()->volume, 0.0f);

    // Cut short: the "beep" ends on the next frame, "long" is stopped at once.
    SoundManager::SetSoundWaitFadeOutTime("beep", 0.0f);
    Frames(1);
    EXPECT_EQ(m->existingAudios.size(), 1u);
    EXPECT_EQ(LastInUse(*m)->SoundName(), "long");
    SoundManager::StopSound("long");
    EXPECT_TRUE(m->existingAudios.empty());

    SoundManager::PlayMusic("m1", true);
    SoundManager::PlaySound("beep", {});
    SoundManager::PlaySound("long", {});
    // Both sounds go at once, with no frame in between.
    SoundManager::StopAllAndPauseMusic();
    EXPECT_TRUE(m->existingAudios.empty());
    EXPECT_FALSE(m->music->isPlaying());
}

TEST_F(SoundManagerTest, MusicPlaysOneTrackAtATimeAndPausesAndResumes) {
    SoundManager* m = Make();
    SoundManager::PlayMusic("m1", true);
    EXPECT_TRUE(m->music->isPlaying());
    EXPECT_EQ(m->music->gameObject().name(), "Music(m1)");
    EXPECT_FLOAT_EQ(m->music->volume, 0.5f);
    SoundManager::PlayMusic("m2", false);
    EXPECT_EQ(m->music->clip->name, "m2");
    EXPECT_FALSE(m->music->loop);
    EXPECT_EQ(m->music->gameObject().name(), "Music(m2)");

    // Half a second of play, then half a second paused. If the pause counted, the position after
    // resuming would be near 1.0 instead of 0.5.
    Frames(30);
    SoundManager::PauseMusic();
    EXPECT_FALSE(m->music->isPlaying());
    Frames(30);
    SoundManager::ContinueMusic();
    EXPECT_TRUE(m->music->isPlaying());
    EXPECT_NEAR(m->music->time(), 0.5f, 0.02f) << "resumed where it was paused";
    // Resuming adds no entry to the history, unlike the restart after StopMusic, which makes it
    // two.
    EXPECT_EQ(Started("m2"), 1);

    SoundManager::StopMusic();
    EXPECT_FALSE(m->music->isPlaying());
    SoundManager::ContinueMusic();
    EXPECT_TRUE(m->music->isPlaying());
    EXPECT_EQ(Started("m2"), 2) << "a stopped track starts again";
}

TEST_F(SoundManagerTest, ALoopedTrackKeepsItsPlaceThroughAPauseAndWrapsAtItsEnd) {
    SoundManager* m = Make();
    SoundManager::PlayMusic("m1", true);
    ASSERT_TRUE(m->music->loop);
    Frames(FramesFor(1.0f));
    SoundManager::PauseMusic();
    Frames(FramesFor(2.0f));
    EXPECT_NEAR(m->music->time(), 1.0f, 0.02f) << "paused";
    SoundManager::ContinueMusic();
    // 1 s before the pause and 3.5 s after it make 4.5 s, which is 0.5 s into the second round.
    // Had the 2 s pause counted, the position would be 2.5.
    Frames(FramesFor(3.5f));
    EXPECT_TRUE(m->music->isPlaying());
    EXPECT_NEAR(m->music->time(), 0.5f, 0.02f) << "4.5 s into a 4 s loop";
}

TEST_F(SoundManagerTest, OnlyTheLatestExclusiveSoundBringsTheMusicBack) {
    SoundManager* m = Make();
    SoundManager::PlayMusic("m1", true);
    SoundManager::PlaySound("long", {});
    SoundManager::PlayAndWaitOther("long", {});
    EXPECT_FALSE(m->music->isPlaying());
    EXPECT_EQ(m->existingAudios.size(), 1u) << "the other sound was stopped";
    // Kept now because the next exclusive call puts another player into waitForPlay.
    SoundPlay* first = m->waitForPlay.get();

    SoundManager::PlayAndWaitOther("beep", {});
    EXPECT_FALSE(m->music->isPlaying());
    EXPECT_NE(m->waitForPlay.get(), first);
    // The first player must lose its finish listener when it is replaced; otherwise its stop would
    // bring the music back while the second sound is playing.
    EXPECT_TRUE(first->eventFinish.Empty());
    // 18 of the 30 frames of "beep" have run here, and the next step takes it to 36, past its end.
    Frames(FramesFor(0.3f));
    EXPECT_FALSE(m->music->isPlaying());
    Frames(FramesFor(0.3f));
    EXPECT_TRUE(m->music->isPlaying()) << "the second sound ended";

    // Stopping an exclusive sound brings the music back as well.
    SoundManager::PlayAndWaitOther("long", {});
    EXPECT_FALSE(m->music->isPlaying());
    // The stop counts as a finish and takes effect in the same call, so no frame is needed before
    // the music is checked.
    SoundManager::StopSound("long");
    EXPECT_TRUE(m->music->isPlaying());
}

TEST_F(SoundManagerTest, ADestroyedManagerLeavesNothingBehind) {
    SoundManager* m = Make();
    SoundManager::PlaySound("long", {});
    ASSERT_EQ(SoundManager::curList().size(), 1u);
    // The static list must be emptied along with the manager, or curList would still hold a player
    // of a destroyed object. The request afterwards is ignored, so "long" keeps its single start.
    scene().Destroy(&m->gameObject());
    Frames(1);
    EXPECT_TRUE(SoundManager::curList().empty());
    EXPECT_EQ(SoundManager::instance(), nullptr);
    SoundManager::PlaySound("long", {});
    EXPECT_EQ(Started("long"), 1);
}
