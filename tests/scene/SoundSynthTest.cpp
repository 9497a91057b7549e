/*
 * Checks the synthesizer in two stages. The first tests render single tones and measure pitch,
 * level and range from the raw samples, with expected values worked out from the tone's settings.
 * The later ones make the game's whole clip set and hold it to limits on loudness, length, seams
 * and repeatability. That set is made once and shared, so tests must only read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "scene/audio/SoundRecipes.h"
#include "scene/audio/Synth.h"

using synth::Tone;
using synth::Wave;

namespace {
// Upward zero crossings per second: the pitch of a plain periodic wave.
float CrossingsPerSecond(const std::vector<float>& s, size_t from, size_t to) {
    // Each cycle rises through zero once, so the count equals the number of cycles. Starting at
    // from + 1 keeps s[i - 1] inside the range, even when from is 0.
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++n;
    // Scales the count to one second: 44 crossings in a tenth of a second give 440.
    return static_cast<float>(n) * synth::kSampleRate / static_cast<float>(to - from);
}

// Loudest sample in a short window around `seconds`.
float LevelAt(const std::vector<float>& s, float seconds) {
    // The window reaches 5 ms to either side. At 441 Hz a cycle lasts about 2.3 ms, so some four
    // cycles fit and a crest is surely among them. The test against half keeps the unsigned
    // subtraction from wrapping near the start, and the upper end is cut at the buffer's size.
    const size_t mid = static_cast<size_t>(seconds * synth::kSampleRate);
    const size_t half = synth::kSampleRate / 200;
    float p = 0.0f;
    for (size_t i = mid > half ? mid - half : 0; i < std::min(s.size(), mid + half); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

// A mix of one tone starting at 0; the seed matters only to what draws on noise.
std::vector<float> Render(const Tone& tone, float seconds, uint32_t seed = 1) {
    return synth::Mix(seconds, {{0.0f, tone}}, seed);
}

// The envelope reads attack, decay, sustain level, release. Here it is at full level from first to
// last sample, so measurements see the waveform alone.
Tone Steady(Wave wave, float hz) {
    return Tone{.wave = wave, .startHz = hz, .seconds = 1.0f, .gain = 0.5f, .env = {0.0f, 0.0f, 1.0f, 0.0f}};
}
}  // namespace

TEST(SynthTest, EveryWaveformSoundsAtItsPitch) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        const auto s = Render(Steady(wave, 441.0f), 1.0f);
        EXPECT_NEAR(CrossingsPerSecond(s, 0, s.size()), 441.0f, 2.0f) << static_cast<int>(wave);
        // The gain is 0.5, so 0.6 allows a slight overshoot but not a wave at the wrong level.
        EXPECT_LE(synth::Peak(s), 0.6f) << static_cast<int>(wave);
    }
    // Note 69 is the A at 440 Hz, and twelve semitones up doubles it: note 81 is 880 Hz.
    EXPECT_FLOAT_EQ(synth::MidiToHz(69), 440.0f);
    EXPECT_NEAR(synth::MidiToHz(81), 880.0f, 1e-3f);
}

TEST(SynthTest, APulseWaveIsCentredOnZero) {
    Tone t = Steady(Wave::Square, 300.0f);
    // High for a quarter of the cycle, a plain +1/-1 pulse averages 0.25 - 0.75 = -0.5, or -0.25
    // at this gain. The mean near zero shows that this offset is taken out.
    t.duty = 0.25f;
    const auto s = Render(t, 1.0f);
    double sum = 0.0;
    for (float x : s)
        sum += x;
    EXPECT_NEAR(sum / static_cast<double>(s.size()), 0.0, 0.01);
}

TEST(SynthTest, ASlideMovesThePitchFromStartToEnd) {
    Tone t = Steady(Wave::Sine, 200.0f);
    t.endHz = 800.0f;
    const auto s = Render(t, 1.0f);
    const size_t tenth = s.size() / 10;
    // A slide by equal ratios is near 200 * 4^0.05 = 214 Hz in the middle of the first tenth and
    // 200 * 4^0.95 = 746 Hz in the middle of the last. The margins are wide enough to admit a
    // straight-line slide as well, with 230 and 770 Hz.
    EXPECT_NEAR(CrossingsPerSecond(s, 0, tenth), 215.0f, 20.0f);
    EXPECT_NEAR(CrossingsPerSecond(s, s.size() - tenth, s.size()), 745.0f, 40.0f);
}

TEST(SynthTest, TheEnvelopeRisesDecaysHoldsAndReleases) {
    Tone t = Steady(Wave::Sine, 441.0f);
    t.gain = 1.0f;
    // Attack ends at 0.1 s and decay at 0.2 s; the release takes the last 0.2 s of the one-second
    // tone, from 0.8 s on. At 0.9 s half of the 0.5 sustain is left, which is 0.25. The margins
    // cover the window, which reads up to 5 ms to the louder side.
    t.env = {0.1f, 0.1f, 0.5f, 0.2f};
    const auto s = Render(t, 1.0f);
    EXPECT_NEAR(LevelAt(s, 0.05f), 0.5f, 0.06f) << "half way up the attack";
    EXPECT_NEAR(LevelAt(s, 0.1f), 1.0f, 0.06f);
    EXPECT_NEAR(LevelAt(s, 0.5f), 0.5f, 0.02f) << "sustain";
    EXPECT_NEAR(LevelAt(s, 0.9f), 0.25f, 0.03f) << "half way through the release";
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(SynthTest, TheLowPassTakesTheEdgeOffABrightTone) {
    Tone bright = Steady(Wave::Square, 3000.0f);
    Tone dull = bright;
    dull.lowpassHz = 300.0f;
    // Each filtered tone is compared with the same tone unfiltered, so gain and waveform cancel
    // out. The tones lie far on the wrong side of the cutoff: ten times above it for the low-pass,
    // thirty times below it for the high-pass.
    EXPECT_LT(synth::Rms(Render(dull, 0.5f)), 0.3f * synth::Rms(Render(bright, 0.5f)));
    Tone low = Steady(Wave::Sine, 100.0f);
    Tone thin = low;
    thin.highpassHz = 3000.0f;
    EXPECT_LT(synth::Rms(Render(thin, 0.5f)), 0.1f * synth::Rms(Render(low, 0.5f)));
}

TEST(SynthTest, ATonePastTheEndOfALoopWrapsToTheStart) {
    std::vector<float> buf = synth::Silence(1.0f);
    synth::Noise noise(1);
    Tone t = Steady(Wave::Sine, 441.0f);
    t.seconds = 0.5f;
    // Starting at 0.75 s and lasting 0.5 s, the tone ends at 1.25 s in a one-second buffer.
    // Wrapped, its second half fills 0 to 0.25 s, so 0.1 s is loud and 0.5 s stays untouched.
    // Without wrapping that half is dropped.
    synth::AddTone(buf, 0.75f, t, noise, true);
    EXPECT_GT(LevelAt(buf, 0.1f), 0.4f);
    EXPECT_EQ(LevelAt(buf, 0.5f), 0.0f);
    std::vector<float> cut = synth::Silence(1.0f);
    synth::AddTone(cut, 0.75f, t, noise, false);
    EXPECT_EQ(LevelAt(cut, 0.1f), 0.0f);
}

TEST(SynthTest, SoftClippingStaysInRangeAndLeavesQuietSoundsAlone) {
    std::vector<float> s{-100.0f, -2.0f, -0.5f, -0.01f, 0.0f, 0.01f, 0.5f, 2.0f, 100.0f};
    synth::SoftClip(s, 1.0f);
    for (float x : s) {
        EXPECT_GE(x, -1.0f);
        EXPECT_LE(x, 1.0f);
    }
    // The input is in rising order, so a curve that turned back anywhere would leave the output
    // unsorted.
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end())) << "the curve never folds back";
    EXPECT_NEAR(s[5], 0.01f, 1e-4f);
    std::vector<float> quiet(100, 0.0f);
    // A buffer of zeros has no level to scale from, and must stay as it is.
    synth::Normalize(quiet, 0.8f);
    EXPECT_EQ(synth::Peak(quiet), 0.0f);
}

TEST(SynthTest, NoiseRepeatsForOneSeedAndDiffersForAnother) {
    synth::Noise a(42), b(42), c(43);
    bool differs = false;
    // All three generators advance once per round, so a and b are always compared at the same
    // step.
    for (int i = 0; i < 1000; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        EXPECT_GE(x, -1.0f);
        EXPECT_LE(x, 1.0f);
        if (x != c.Next()) differs = true;
    }
    EXPECT_TRUE(differs);
}

// ---- the game's sounds ----

namespace {
std::vector<synth::ClipPtr> AllClips() {
    std::vector<synth::ClipPtr> all;
    // The four makers must share one signature, as the braced list takes a single function type.
    // Their order fixes the index of each clip, which the comparisons between two sets rely on.
    for (auto make : {synth::MakeSoundEffects, synth::MakeStrikeSounds, synth::MakeCharacterSounds,
                      synth::MakeMusicTracks})
        for (auto& c : make())
            all.push_back(c);
    return all;
}

// Tells music from effects by name only, so a track named in another way would be held to the
// limits for short sounds.
bool IsMusic(const std::string& name) {
    return name == "menu" || name.rfind("play_", 0) == 0;
}
}  // namespace

// Made once for the suite: every test reads the same set.
class GameSoundSetTest : public ::testing::Test {
  protected:
    static const std::vector<synth::ClipPtr>& Clips() {
        // Filled on the first call and kept until the program ends.
        static const std::vector<synth::ClipPtr> all = AllClips();
        return all;
    }
};

TEST_F(GameSoundSetTest, EverySoundIsAudibleUnclippedAndStartsAndEndsQuietly) {
    for (const auto& c : Clips()) {
        SCOPED_TRACE(c->name);
        // An empty clip has to stop the test here, since the minimum, maximum, front and back are
        // read below.
        ASSERT_FALSE(c->samples.empty());
        EXPECT_EQ(c->sampleRate, synth::kSampleRate);
        const auto [lo, hi] = std::minmax_element(c->samples.begin(), c->samples.end());
        EXPECT_GE(*lo, -1.0f);
        EXPECT_LE(*hi, 1.0f);
        const float peak = synth::Peak(c->samples);
        EXPECT_GE(peak, 0.3f);
        EXPECT_LE(peak, 0.9f) << "headroom left";
        EXPECT_GE(synth::Rms(c->samples), 0.05f) << "not silent";
        if (IsMusic(c->name)) {
            EXPECT_LE(synth::Rms(c->samples), 0.3f) << "music stays in the background";
            // A loop jumps from its last sample to its first, so those two must be close. A sound
            // played once starts from and ends in silence, so its ends must each be near zero
            // instead.
            EXPECT_LT(std::fabs(c->samples.back() - c->samples.front()), 0.1f) << "the loop has no seam";
        } else {
            EXPECT_LT(std::fabs(c->samples.front()), 0.05f);
            EXPECT_LT(std::fabs(c->samples.back()), 0.01f) << "no click at the end";
        }
    }
}

TEST_F(GameSoundSetTest, SoundsAreShortAndTracksLoopForWholeBars) {
    struct Track {
        const char* name;
        float bpm;
        int bars;
    };
    // With four beats to a bar, length is bars * 4 * 60 / bpm: "menu" lasts 6 * 240 / 100 = 14.4
    // s, "play_1" 15 s, "play_2" 16 s. The check allows one sample of rounding.
    const Track tracks[] = {{"menu", 100, 6}, {"play_1", 128, 8}, {"play_2", 120, 8}, {"play_3", 140, 8}};
    int tracksSeen = 0;
    for (const auto& c : Clips()) {
        SCOPED_TRACE(c->name);
        if (!IsMusic(c->name)) {
            EXPECT_GE(c->length(), 0.05f);
            EXPECT_LE(c->length(), 1.5f);
            continue;
        }
        const Track* t = std::find_if(std::begin(tracks), std::end(tracks),
                                      [&](const Track& x) { return c->name == x.name; });
        // A track missing from this table stops the test before t is read; the count at the end
        // catches a table entry without its clip.
        ASSERT_NE(t, std::end(tracks));
        ++tracksSeen;
        EXPECT_NEAR(c->length(), static_cast<float>(t->bars) * 4.0f * 60.0f / t->bpm,
                    1.0f / synth::kSampleRate);
        EXPECT_GE(c->length(), 8.0f);
        EXPECT_LE(c->length(), 16.0f);
    }
    EXPECT_EQ(tracksSeen, 4);
    auto btn =
        std::find_if(Clips().begin(), Clips().end(), [](const auto& c) { return c->name == "btnSound"; });
    ASSERT_NE(btn, Clips().end());
    EXPECT_LE((*btn)->length(), 0.1f) << "a click must not lag behind the finger";
}

TEST_F(GameSoundSetTest, SoundsAreDistinctAndTheSameOnEveryRun) {
    const std::vector<synth::ClipPtr> again = AllClips();
    ASSERT_EQ(again.size(), Clips().size());
    for (size_t i = 0; i < Clips().size(); ++i) {
        EXPECT_EQ(again[i]->name, Clips()[i]->name);
        // Samples are compared exactly, so anything random in a recipe has to come from a fixed
        // seed.
        EXPECT_EQ(again[i]->samples, Clips()[i]->samples) << Clips()[i]->name;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(Clips()[i]->name, Clips()[j]->name);
            EXPECT_NE(Clips()[i]->samples, Clips()[j]->samples)
                << Clips()[i]->name << " " << Clips()[j]->name;
        }
    }
}

TEST_F(GameSoundSetTest, MadeForARunWithoutSoundEveryClipKeepsItsNameAndLengthAndNoSamples) {
    std::vector<synth::ClipPtr> silent;
    {
        // Clips are made without samples while this object lives, and the braces end its life
        // before anything else is made. Clips() must not have its first call inside them, or the
        // shared set would be kept silent for the other tests.
        synth::LengthsOnly quiet;
        silent = AllClips();
    }
    ASSERT_EQ(silent.size(), Clips().size());
    for (size_t i = 0; i < silent.size(); ++i) {
        SCOPED_TRACE(Clips()[i]->name);
        EXPECT_EQ(silent[i]->name, Clips()[i]->name);
        EXPECT_EQ(silent[i]->sampleRate, Clips()[i]->sampleRate);
        EXPECT_TRUE(silent[i]->samples.empty());
        EXPECT_EQ(silent[i]->frames(), Clips()[i]->frames());
        EXPECT_EQ(silent[i]->length(), Clips()[i]->length());
    }
    // Sounds made afterwards are whole again.
    const std::vector<synth::ClipPtr> music = synth::MakeMusicTracks();
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front()->samples.size(), music.front()->frames());
    EXPECT_GT(synth::Peak(music.front()->samples), 0.3f);
}
