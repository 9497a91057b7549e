/*
 * Synthesises one short call per character from a table of pitches, timings and filter settings.
 * CharacterSoundRecipes wraps each row in a recipe that does no synthesis until it is run;
 * MakeCall then lists the row's voices and breath noise as timed parts, mixes them, masters the
 * result and names the clip. CharacterNames gives the bare names in the same order as the recipes,
 * because both walk the same table. A row's position also picks its seed, so moving rows changes
 * the seeds they are made with.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scene/audio/SoundRecipes.h"
#include "scene/audio/Synth.h"

namespace synth {

namespace {

// A character's call: `count` repeats of one voiced sound that slides from `fromHz` through `midHz` (when
// set) to `toHz`, with optional breath noise for grunts and roars.
struct Call {
    const char* name;
    Wave wave;
    float fromHz;
    // Zero means no middle pitch: the call then slides straight from fromHz to toHz.
    float midHz;
    float toHz;
    float seconds;
    int count;
    // Silence in seconds between one repeat and the next; it has no effect when count is 1.
    float gap;
    float vibratoHz;
    float vibratoSemitones;
    float tremoloHz;
    float tremoloDepth;
    float lowpassHz;
    // Strength of the breath layer, halved when it becomes a gain: the lion's 0.5 gives 0.25
    // beside a voice of 0.5.
    float noise;
};

// In the order of the character table.
// clang-format off
constexpr Call kCalls[] = {
    // name          wave            from   mid  to     sec   n  gap   vibHz vibSt tremHz tremD lowpass noise
    {"snake",        Wave::Noise,    11025, 0,   11025, 0.50, 1, 0.00, 0,    0,    9,     0.3,  0,      0},
    {"fog",          Wave::Square,   190,   0,   140,   0.09, 2, 0.05, 0,    0,    40,    0.9,  1200,   0},
    {"pig",          Wave::Square,   170,   0,   125,   0.17, 2, 0.06, 0,    0,    32,    0.6,  900,    0.25},
    {"bug",          Wave::Saw,      220,   0,   245,   0.40, 1, 0.00, 9,    0.5,  26,    0.5,  2000,   0},
    {"panda",        Wave::Sine,     330,   0,   260,   0.18, 2, 0.08, 0,    0,    0,     0,    0,      0},
    {"chicken",      Wave::Square,   900,   0,   700,   0.05, 3, 0.06, 0,    0,    0,     0,    3000,   0},
    {"mushroom",     Wave::Sine,     200,   0,   600,   0.32, 1, 0.00, 14,   2.0,  0,     0,    0,      0},
    {"fox",          Wave::Triangle, 700,   0,   1300,  0.10, 2, 0.08, 0,    0,    0,     0,    0,      0},
    {"cat",          Wave::Saw,      450,   760, 480,   0.45, 1, 0.00, 5,    0.3,  0,     0,    1800,   0},
    {"dog",          Wave::Square,   330,   0,   200,   0.12, 2, 0.10, 0,    0,    0,     0,    1200,   0.3},
    {"lion",         Wave::Saw,      115,   0,   80,    0.70, 1, 0.00, 0,    0,    18,    0.4,  900,    0.5},
    {"sheep",        Wave::Saw,      420,   0,   390,   0.45, 1, 0.00, 0,    0,    8,     0.6,  2200,   0},
    {"cow",          Wave::Saw,      150,   185, 120,   0.80, 1, 0.00, 0,    0,    0,     0,    700,    0},
    {"monkey",       Wave::Sine,     400,   0,   720,   0.14, 3, 0.05, 6,    0.3,  0,     0,    0,      0},
    {"penguin",      Wave::Square,   360,   0,   330,   0.18, 2, 0.07, 0,    0,    20,    0.3,  1500,   0},
    {"giraffe",      Wave::Sine,     220,   0,   232,   0.50, 1, 0.00, 5,    0.2,  4,     0.3,  0,      0},
    {"koala",        Wave::Square,   95,    0,   85,    0.50, 1, 0.00, 0,    0,    10,    0.5,  600,    0.6},
    {"hippopotamus", Wave::Saw,      72,    0,   55,    0.70, 1, 0.00, 4,    0.5,  0,     0,    500,    0.2},
    {"owl",          Wave::Sine,     420,   0,   380,   0.24, 2, 0.12, 0,    0,    0,     0,    0,      0},
    {"raccoon",      Wave::Triangle, 1500,  0,   1200,  0.04, 5, 0.03, 0,    0,    30,    0.5,  0,      0},
};
// clang-format on

void AddVoice(std::vector<Part>& parts, const Call& c, float at, float fromHz, float toHz, float seconds,
              Envelope env) {
    // Pitches, length and envelope come as arguments and not from the row, because a call with a
    // middle pitch needs two voices that each cover half of it. Everything else is shared by both
    // halves.
    parts.push_back({at, Tone{.wave = c.wave,
                              .startHz = fromHz,
                              .endHz = toHz,
                              .seconds = seconds,
                              .gain = 0.5f,
                              .env = env,
                              .vibratoHz = c.vibratoHz,
                              .vibratoSemitones = c.vibratoSemitones,
                              .tremoloHz = c.tremoloHz,
                              .tremoloDepth = c.tremoloDepth,
                              .lowpassHz = c.lowpassHz,
                              // A hiss lives in the highs.
                              .highpassHz = c.wave == Wave::Noise ? 2500.0f : 0.0f}});
}

ClipPtr MakeCall(const Call& c, uint32_t seed) {
    std::vector<Part> parts;
    // Both ramps shrink with short calls so that they fit inside the sound. The raccoon's 0.04 s
    // gives an attack of 0.008 s and a release of 0.014 s, while the snake's 0.5 s reaches the
    // caps of 0.02 and 0.08.
    const float attack = std::min(0.02f, c.seconds * 0.2f);
    const float release = std::min(0.08f, c.seconds * 0.35f);
    for (int i = 0; i < c.count; ++i) {
        // The chicken's three calls of 0.05 s with gaps of 0.06 start at 0, 0.11 and 0.22 s.
        const float at = static_cast<float>(i) * (c.seconds + c.gap);
        if (c.midHz > 0.0f) {
            // Up (or down) to the middle, then on to the end: two halves that join without a gap.
            const float half = c.seconds * 0.5f;
            // The first half has no release and runs 2 ms past the middle, just while the second
            // half rises through its 2 ms attack. Without that overlap the call would dip at the
            // join. For the cat, the halves cover 0 to 0.227 s and 0.225 to 0.45 s.
            AddVoice(parts, c, at, c.fromHz, c.midHz, half + 0.002f, Envelope{attack, 0.05f, 0.9f, 0.0f});
            AddVoice(parts, c, at + half, c.midHz, c.toHz, half, Envelope{0.002f, 0.05f, 0.9f, release});
        } else {
            AddVoice(parts, c, at, c.fromHz, c.toHz, c.seconds, Envelope{attack, 0.05f, 0.85f, release});
        }
        // The breath lasts the whole repeat in one piece, even where the voice is split in two. It
        // takes the voice's lowpass so that both sound equally muffled, with 2000 Hz as the
        // fallback for a row that sets none.
        if (c.noise > 0.0f)
            parts.push_back({at, Tone{.wave = Wave::Noise,
                                      .startHz = 11025,
                                      .seconds = c.seconds,
                                      .gain = c.noise * 0.5f,
                                      .env = Envelope{attack, 0.05f, 0.8f, release},
                                      .lowpassHz = c.lowpassHz > 0.0f ? c.lowpassHz : 2000.0f}});
    }
    // There is one gap fewer than there are repeats, and 0.02 s of room is left at the end: the
    // chicken comes to 0.15 + 0.12 + 0.02 = 0.29 s.
    const float total =
        static_cast<float>(c.count) * c.seconds + static_cast<float>(c.count - 1) * c.gap + 0.02f;
    std::vector<float> buf = Mix(total, parts, seed);
    Master(buf, 0.75f);
    return MakeClip(std::string("char_") + c.name, std::move(buf));
}

}  // namespace

// The list is built on the first call and kept for the run, so the reference stays valid. The
// names lack the "char_" prefix that the clips carry.
const std::vector<std::string>& CharacterNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Call& c : kCalls)
            out.emplace_back(c.name);
        return out;
    }();
    return names;
}

std::vector<Recipe> CharacterSoundRecipes() {
    std::vector<Recipe> out;
    constexpr uint32_t kFirstSeed = 1000;
    // Each recipe captures only its index, by value, and the table is static, so a recipe can be
    // run long after this returns, and more than once.
    for (size_t i = 0; i < std::size(kCalls); ++i)
        out.push_back([i] { return MakeCall(kCalls[i], kFirstSeed + static_cast<uint32_t>(i)); });
    return out;
}

}  // namespace synth
