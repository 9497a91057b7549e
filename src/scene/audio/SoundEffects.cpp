/*
 * Builds the game's one-shot sound effects as short lists of timed tones written out as literals.
 * A recipe function fills a vector of Parts and hands it to Finish, which mixes it into samples,
 * masters them and wraps them in a named clip. The recipe functions share no state and are private
 * here, so callers reach them through the two lists at the end. Building a list renders nothing;
 * the work happens when a Recipe is called, as Make does for a whole list.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scene/audio/SoundRecipes.h"
#include "scene/audio/Synth.h"

namespace synth {

namespace {

// Sets all four envelope fields, so none of Envelope's own defaults remain. The arguments are
// plain floats and the third is a level, not a time, so a swapped pair still compiles. Env(0.005,
// 0.05, 0.8, 0.04) on a 0.16 s tone reaches its sustain level at 0.055 s, holds it, and starts the
// release at 0.12 s.
constexpr Envelope Env(float attack, float decay, float sustain, float release) {
    return Envelope{attack, decay, sustain, release};
}

// A struck sound: fast attack, falls away to nothing.
constexpr Envelope Hit(float decay) {
    // With sustain and release at zero, the tone is silent once the 2 ms attack and the decay are
    // over, however long it is. Callers therefore pass a decay equal to the tone's length or
    // slightly less: Hit(0.28) on a 0.3 s tone is done at 0.282 s.
    return Env(0.002f, decay, 0.0f, 0.0f);
}

// Takes a MIDI note number, where 69 is 440 Hz and 12 more doubles the frequency. The recipes use
// it for melodic parts and write plain Hz for sweeps and thuds.
float Note(float midi) {
    return MidiToHz(midi);
}

// `seconds` is the length of the whole clip and is not worked out from the parts, so it must be
// raised by hand when a part is moved or lengthened. The recipes here leave 0.01 to 0.06 s after
// their last part ends. `seed` feeds the noise, and a recipe passes a constant so that its noise
// repeats exactly.
ClipPtr Finish(std::string name, float seconds, std::vector<Part> parts, uint32_t seed, float peak = 0.8f) {
    std::vector<float> buf = Mix(seconds, parts, seed);
    // Has to come before the clip is made, because the clip is handed out as const. As this step
    // sets the loudest sample to `peak`, the gains in a recipe decide the balance between its
    // parts and how hard the soft clip bites, not the final loudness.
    Master(buf, peak);
    return MakeClip(std::move(name), std::move(buf));
}

// The snake dies: a sad falling phrase ending in a long droop.
ClipPtr Dead() {
    std::vector<Part> parts;
    // Three semitone steps down; the droop below starts on 68 and so carries the same line on.
    const float steps[] = {71, 70, 69};
    for (int i = 0; i < 3; ++i) {
        // Starts fall at 0, 0.17 and 0.34 s. A step lasts 0.16 s, which leaves a 0.01 s gap that
        // keeps the notes apart.
        const float at = 0.17f * static_cast<float>(i);
        // Designated initialisers must follow the order in which Tone declares its fields, and a
        // field left out keeps Tone's default. Here that means no slide, vibrato or tremolo.
        parts.push_back({at, Tone{.wave = Wave::Square,
                                  .startHz = Note(steps[i]),
                                  .seconds = 0.16f,
                                  .gain = 0.3f,
                                  .env = Env(0.005f, 0.05f, 0.8f, 0.04f),
                                  .duty = 0.4f,
                                  .lowpassHz = 1800}});
        // Twelve semitones down is half the frequency, so this doubles the square wave an octave
        // lower.
        parts.push_back({at, Tone{.wave = Wave::Triangle,
                                  .startHz = Note(steps[i] - 12),
                                  .seconds = 0.16f,
                                  .gain = 0.25f,
                                  .env = Env(0.005f, 0.05f, 0.8f, 0.04f)}});
    }
    // Starts at 0.51 s, which is 3 * 0.17, the slot after the last step; a change of the step
    // spacing must be carried over here. The pitch slides down eight semitones while the cutoff
    // falls from 1600 to 500 Hz, so the tone gets duller as it sinks. It ends at 1.06 s.
    parts.push_back({0.51f, Tone{.wave = Wave::Square,
                                 .startHz = Note(68),
                                 .endHz = Note(60),
                                 .seconds = 0.55f,
                                 .gain = 0.3f,
                                 .env = Env(0.01f, 0.1f, 0.8f, 0.25f),
                                 .duty = 0.4f,
                                 .vibratoHz = 6.0f,
                                 .vibratoSemitones = 0.4f,
                                 .lowpassHz = 1600,
                                 .lowpassEndHz = 500}});
    // The same slide an octave lower. Start, length, envelope and vibrato match the square wave
    // above, which keeps the two in parallel; change them together.
    parts.push_back({0.51f, Tone{.wave = Wave::Triangle,
                                 .startHz = Note(56),
                                 .endHz = Note(48),
                                 .seconds = 0.55f,
                                 .gain = 0.25f,
                                 .env = Env(0.01f, 0.1f, 0.8f, 0.25f),
                                 .vibratoHz = 6.0f,
                                 .vibratoSemitones = 0.4f}});
    // A short noise hit under the first step only: it has died away by 0.112 s, before the second
    // step begins.
    parts.push_back({0.0f, Tone{.wave = Wave::Noise,
                                .startHz = 900,
                                .endHz = 200,
                                .seconds = 0.12f,
                                .gain = 0.25f,
                                .env = Hit(0.11f),
                                .lowpassHz = 1500}});
    return Finish("dead", 1.1f, std::move(parts), 11);
}

// A brick shatters: a crunchy burst, a falling blip and a few chips.
ClipPtr BrickBroke() {
    // The noise and the blip start together and form the impact. The three chips follow at 0.06,
    // 0.11 and 0.17 s, unevenly spaced and with gains falling from 0.2 to 0.1, so they read as
    // scattered pieces. They are over by 0.2 s, inside the noise, which lasts until 0.3 s.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Noise,
                    .startHz = 6000,
                    .endHz = 900,
                    .seconds = 0.3f,
                    .gain = 0.6f,
                    .env = Hit(0.28f),
                    .lowpassHz = 5000,
                    .lowpassEndHz = 900}},
        {0.0f, Tone{.wave = Wave::Square,
                    .startHz = 520,
                    .endHz = 130,
                    .seconds = 0.14f,
                    .gain = 0.3f,
                    .env = Hit(0.13f),
                    .duty = 0.3f,
                    .lowpassHz = 2500}},
        {0.06f,
         Tone{.wave = Wave::Triangle, .startHz = 1400, .seconds = 0.03f, .gain = 0.2f, .env = Hit(0.03f)}},
        {0.11f,
         Tone{.wave = Wave::Triangle, .startHz = 1050, .seconds = 0.03f, .gain = 0.15f, .env = Hit(0.03f)}},
        {0.17f,
         Tone{.wave = Wave::Triangle, .startHz = 1250, .seconds = 0.03f, .gain = 0.1f, .env = Hit(0.03f)}},
    };
    return Finish("brick_broke", 0.36f, std::move(parts), 23);
}

// Fever starts: a quick rising arpeggio into a shimmering chord, over a rising whoosh.
ClipPtr EnterFever() {
    std::vector<Part> parts;
    // A major triad, then the same triad an octave up. The upper three notes come back as the held
    // chord.
    const float arp[] = {72, 76, 79, 84, 88, 91};
    // Notes start 0.055 s apart but last 0.09 s, so neighbours overlap by 0.035 s and the run
    // sounds joined. The last one starts at 0.275 s and ends at 0.365 s, just after the chord has
    // come in.
    for (int i = 0; i < 6; ++i)
        parts.push_back({0.055f * static_cast<float>(i), Tone{.wave = Wave::Square,
                                                              .startHz = Note(arp[i]),
                                                              .seconds = 0.09f,
                                                              .gain = 0.22f,
                                                              .env = Env(0.003f, 0.04f, 0.6f, 0.03f),
                                                              .duty = 0.25f,
                                                              .lowpassHz = 4500}});
    // The chord enters at 0.33 s, which is 6 * 0.055, the next slot of the arpeggio. The tremolo
    // gives the shimmer, with a little over five wobbles in 0.6 s.
    for (float n : {84.0f, 88.0f, 91.0f})
        parts.push_back({0.33f, Tone{.wave = Wave::Triangle,
                                     .startHz = Note(n),
                                     .seconds = 0.6f,
                                     .gain = 0.2f,
                                     .env = Env(0.01f, 0.1f, 0.7f, 0.35f),
                                     .tremoloHz = 9.0f,
                                     .tremoloDepth = 0.5f}});
    // The 0.3 s attack makes the noise swell, reaching its height just before the chord at 0.33 s.
    // Attack, decay and release add up to the full 0.45 s, so there is no hold. 11025 is half of
    // kSampleRate, written as a literal, so it would not follow a change of the rate.
    parts.push_back({0.0f, Tone{.wave = Wave::Noise,
                                .startHz = 11025,
                                .seconds = 0.45f,
                                .gain = 0.12f,
                                .env = Env(0.3f, 0.05f, 0.5f, 0.1f),
                                .lowpassHz = 400,
                                .lowpassEndHz = 6000}});
    // The name is what the effect is played by, so its spelling matters, including the capital
    // letter here where most other names use underscores.
    return Finish("enterFever", 0.95f, std::move(parts), 37);
}

// The level is won: a short fanfare resolving on a full chord.
ClipPtr Success() {
    std::vector<Part> parts;
    // Three rising notes, 0.12 s apart and 0.11 s long, leading up to the 79 that follows.
    const float lead[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i)
        parts.push_back({0.12f * static_cast<float>(i), Tone{.wave = Wave::Square,
                                                             .startHz = Note(lead[i]),
                                                             .seconds = 0.11f,
                                                             .gain = 0.25f,
                                                             .env = Env(0.004f, 0.03f, 0.7f, 0.03f),
                                                             .lowpassHz = 3500}});
    // Takes the fourth slot, 3 * 0.12 = 0.36 s, but lasts twice as long as the notes before it. It
    // ends at 0.58 s, leaving a short breath before the chord at 0.6 s.
    parts.push_back({0.36f, Tone{.wave = Wave::Square,
                                 .startHz = Note(79),
                                 .seconds = 0.22f,
                                 .gain = 0.25f,
                                 .env = Env(0.004f, 0.05f, 0.7f, 0.05f),
                                 .lowpassHz = 3500}});
    // Four chord notes at gain 0.2 plus the bass at 0.3 can add up to about 1.1, above full scale.
    // The mastering in Finish brings that back into range.
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
        parts.push_back({0.6f, Tone{.wave = Wave::Triangle,
                                    .startHz = Note(n),
                                    .seconds = 0.75f,
                                    .gain = 0.2f,
                                    .env = Env(0.01f, 0.2f, 0.6f, 0.4f),
                                    .vibratoHz = 5.5f,
                                    .vibratoSemitones = 0.12f}});
    // The bass lies two octaves below the chord's lowest note, 72. It ends at 1.3 s, slightly
    // before the chord's 1.35 s.
    parts.push_back({0.6f, Tone{.wave = Wave::Sine,
                                .startHz = Note(48),
                                .seconds = 0.7f,
                                .gain = 0.3f,
                                .env = Env(0.01f, 0.3f, 0.5f, 0.3f)}});
    return Finish("success", 1.4f, std::move(parts), 41);
}

// An item levels up: a rising sweep and two bright chimes.
ClipPtr ItemUpgrade() {
    // The sweep covers two octaves, and as slides are exponential it passes 600 Hz halfway, at
    // 0.16 s. The first chime starts at 0.32 s, exactly where the sweep ends. The second is seven
    // semitones higher and enters 0.1 s later, while the first still rings.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Triangle,
                    .startHz = 300,
                    .endHz = 1200,
                    .seconds = 0.32f,
                    .gain = 0.35f,
                    .env = Env(0.01f, 0.05f, 0.8f, 0.05f)}},
        {0.32f, Tone{.wave = Wave::Sine,
                     .startHz = Note(88),
                     .seconds = 0.45f,
                     .gain = 0.35f,
                     .env = Hit(0.44f),
                     .vibratoHz = 6.0f,
                     .vibratoSemitones = 0.1f}},
        {0.42f, Tone{.wave = Wave::Sine,
                     .startHz = Note(95),
                     .seconds = 0.4f,
                     .gain = 0.3f,
                     .env = Hit(0.39f),
                     .vibratoHz = 6.0f,
                     .vibratoSemitones = 0.1f}},
    };
    return Finish("item_upgrade", 0.85f, std::move(parts), 43);
}

// A control is pressed: a soft pop.
ClipPtr BtnSound() {
    // The falling sine is the body of the pop, and 8 ms of noise on top gives it an edge. The last
    // argument of Finish lowers the peak to 0.6, so that a sound heard at each press stays modest.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Sine,
                    .startHz = 1100,
                    .endHz = 650,
                    .seconds = 0.06f,
                    .gain = 0.5f,
                    .env = Hit(0.058f)}},
        {0.0f, Tone{.wave = Wave::Noise,
                    .startHz = 11025,
                    .seconds = 0.008f,
                    .gain = 0.15f,
                    .env = Hit(0.008f),
                    .lowpassHz = 6000}},
    };
    return Finish("btnSound", 0.07f, std::move(parts), 47, 0.6f);
}

// Food is eaten: two quick rising gulps.
ClipPtr Eat() {
    // Both gulps slide up by about an octave, and the second starts higher, at 340 Hz against 240
    // Hz. A gap of 0.01 s between them keeps them from merging into one sweep.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Square,
                    .startHz = 240,
                    .endHz = 480,
                    .seconds = 0.07f,
                    .gain = 0.35f,
                    .env = Env(0.003f, 0.04f, 0.5f, 0.02f),
                    .duty = 0.3f,
                    .lowpassHz = 2200}},
        {0.08f, Tone{.wave = Wave::Square,
                     .startHz = 340,
                     .endHz = 700,
                     .seconds = 0.08f,
                     .gain = 0.35f,
                     .env = Env(0.003f, 0.04f, 0.5f, 0.03f),
                     .duty = 0.3f,
                     .lowpassHz = 2200}},
    };
    return Finish("eat", 0.17f, std::move(parts), 53, 0.7f);
}

// A coin: the classic two bright notes.
ClipPtr Coin() {
    // The second note starts at 0.07 s, the moment the first ends, so the pitch jumps without a
    // pause. Its long decay to a sustain of 0.1 makes the ring: 0.002 + 0.3 s brings it there, and
    // the release begins at 0.31 s into the note.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Square,
                    .startHz = Note(83),
                    .seconds = 0.07f,
                    .gain = 0.3f,
                    .env = Env(0.002f, 0.02f, 0.8f, 0.01f),
                    .lowpassHz = 5000}},
        {0.07f, Tone{.wave = Wave::Square,
                     .startHz = Note(88),
                     .seconds = 0.36f,
                     .gain = 0.3f,
                     .env = Env(0.002f, 0.3f, 0.1f, 0.05f),
                     .lowpassHz = 5000}},
    };
    return Finish("coin", 0.44f, std::move(parts), 59, 0.7f);
}

// A star: a sparkling arpeggio that rings on.
ClipPtr Star() {
    std::vector<Part> parts;
    const float notes[] = {88, 92, 95, 100};
    // Notes enter every 0.06 s but last 0.5 s, so all four sound together from 0.18 s on. The last
    // one ends at 0.68 s, which the 0.7 s clip has to cover.
    for (int i = 0; i < 4; ++i)
        parts.push_back({0.06f * static_cast<float>(i), Tone{.wave = Wave::Sine,
                                                             .startHz = Note(notes[i]),
                                                             .seconds = 0.5f,
                                                             .gain = 0.3f,
                                                             .env = Hit(0.5f),
                                                             .vibratoHz = 7.0f,
                                                             .vibratoSemitones = 0.15f}});
    // A softer note an octave below the first of the arpeggio, to give the high notes some body.
    parts.push_back(
        {0.0f,
         Tone{.wave = Wave::Triangle, .startHz = Note(76), .seconds = 0.3f, .gain = 0.2f, .env = Hit(0.3f)}});
    return Finish("star", 0.7f, std::move(parts), 61, 0.75f);
}

// The door: a rising whoosh that lands on a chime.
ClipPtr Door() {
    // The sweep and the noise both begin their release at 0.35 s (0.55 - 0.2 and 0.6 - 0.25). They
    // are thus already fading when the two chime notes strike at 0.5 s, and the chime stands out
    // while still overlapping them.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Sine,
                    .startHz = 220,
                    .endHz = 880,
                    .seconds = 0.55f,
                    .gain = 0.35f,
                    .env = Env(0.15f, 0.1f, 0.8f, 0.2f),
                    .vibratoHz = 5.0f,
                    .vibratoSemitones = 0.3f}},
        {0.0f, Tone{.wave = Wave::Noise,
                    .startHz = 11025,
                    .seconds = 0.6f,
                    .gain = 0.2f,
                    .env = Env(0.25f, 0.1f, 0.7f, 0.25f),
                    .lowpassHz = 300,
                    .lowpassEndHz = 3500}},
        {0.5f,
         Tone{
             .wave = Wave::Triangle, .startHz = Note(84), .seconds = 0.35f, .gain = 0.3f, .env = Hit(0.35f)}},
        {0.5f,
         Tone{.wave = Wave::Sine, .startHz = Note(91), .seconds = 0.3f, .gain = 0.2f, .env = Hit(0.3f)}},
    };
    return Finish("door", 0.88f, std::move(parts), 67);
}

// An item is picked up: a bubbly rising triad.
ClipPtr ItemTake() {
    std::vector<Part> parts;
    const float notes[] = {79, 83, 86, 91};
    // A note starts every 0.05 s and lasts 0.12 s, so up to three overlap. Each slides up one
    // semitone over its length, which gives the bubbly bend.
    for (int i = 0; i < 4; ++i)
        parts.push_back({0.05f * static_cast<float>(i), Tone{.wave = Wave::Triangle,
                                                             .startHz = Note(notes[i]),
                                                             .endHz = Note(notes[i] + 1),
                                                             .seconds = 0.12f,
                                                             .gain = 0.35f,
                                                             .env = Env(0.003f, 0.05f, 0.4f, 0.05f)}});
    return Finish("item_take", 0.33f, std::move(parts), 71, 0.7f);
}

// Lightning: a sharp crack and a crackling electric buzz.
ClipPtr Lightning() {
    // The crack sets no low-pass, so it stays unfiltered and brighter than the buzz. The two
    // buzzing parts start together at 0.02 s, under the crack's decay, with tremolo rates of 28
    // and 14 Hz: the noise pulses twice for each pulse of the saw.
    std::vector<Part> parts{
        {0.0f,
         Tone{.wave = Wave::Noise, .startHz = 11025, .seconds = 0.06f, .gain = 0.6f, .env = Hit(0.06f)}},
        {0.02f, Tone{.wave = Wave::Noise,
                     .startHz = 4000,
                     .seconds = 0.55f,
                     .gain = 0.4f,
                     .env = Env(0.005f, 0.2f, 0.4f, 0.2f),
                     .tremoloHz = 28.0f,
                     .tremoloDepth = 0.85f,
                     .lowpassHz = 6000,
                     .lowpassEndHz = 1200}},
        {0.02f, Tone{.wave = Wave::Saw,
                     .startHz = 62,
                     .endHz = 50,
                     .seconds = 0.5f,
                     .gain = 0.35f,
                     .env = Env(0.005f, 0.2f, 0.5f, 0.2f),
                     .tremoloHz = 14.0f,
                     .tremoloDepth = 0.5f,
                     .lowpassHz = 900}},
    };
    return Finish("lightning", 0.6f, std::move(parts), 73);
}

// The magnet pulls: a wobbling hum that rises.
ClipPtr Magnet() {
    // The square runs an octave below the sine from start to end (90 to 180 Hz against 180 to 360
    // Hz). Length, envelope and tremolo are the same in both, so they wobble as one hum; altering
    // one alone would pull them apart.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Sine,
                    .startHz = 180,
                    .endHz = 360,
                    .seconds = 0.6f,
                    .gain = 0.45f,
                    .env = Env(0.05f, 0.1f, 0.8f, 0.15f),
                    .tremoloHz = 11.0f,
                    .tremoloDepth = 0.7f}},
        {0.0f, Tone{.wave = Wave::Square,
                    .startHz = 90,
                    .endHz = 180,
                    .seconds = 0.6f,
                    .gain = 0.2f,
                    .env = Env(0.05f, 0.1f, 0.8f, 0.15f),
                    .tremoloHz = 11.0f,
                    .tremoloDepth = 0.7f,
                    .lowpassHz = 700}},
    };
    return Finish("magnet", 0.62f, std::move(parts), 79);
}

// A target locks on: two beeps and a higher confirm.
ClipPtr Crosshair() {
    std::vector<Part> parts;
    // Read in step with `hz`: entry i of both arrays describes beep i. Starts are 0.11 s apart and
    // a beep lasts 0.06 s, leaving 0.05 s of silence between them. The confirming 1760 Hz is 4/3
    // of 1320 Hz, a fourth higher.
    const float at[] = {0.0f, 0.11f, 0.22f};
    const float hz[] = {1320, 1320, 1760};
    for (int i = 0; i < 3; ++i)
        parts.push_back({at[i], Tone{.wave = Wave::Square,
                                     .startHz = hz[i],
                                     .seconds = 0.06f,
                                     .gain = 0.25f,
                                     .env = Env(0.002f, 0.02f, 0.7f, 0.015f),
                                     .lowpassHz = 4500}});
    return Finish("crosshair", 0.3f, std::move(parts), 83, 0.6f);
}

// A burst of pieces: a low boom with debris.
ClipPtr Bomb() {
    // The sine drops from 110 to 35 Hz for the boom. In the noise, both the pitch and the low-pass
    // cutoff fall to a tenth of their start, so the debris darkens as it dies away.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Sine,
                    .startHz = 110,
                    .endHz = 35,
                    .seconds = 0.6f,
                    .gain = 0.7f,
                    .env = Hit(0.6f)}},
        {0.0f, Tone{.wave = Wave::Noise,
                    .startHz = 3000,
                    .endHz = 300,
                    .seconds = 0.55f,
                    .gain = 0.5f,
                    .env = Hit(0.55f),
                    .lowpassHz = 2500,
                    .lowpassEndHz = 250}},
    };
    return Finish("bomb", 0.62f, std::move(parts), 89);
}

// A thud of the group "strike_brick": three of slightly different pitch and grit, so that a run of hits does
// not sound mechanical.
ClipPtr Strike(int i) {
    struct Variant {
        float hz;
        float noiseHz;
    };
    constexpr Variant variants[] = {{260, 2200}, {300, 2800}, {225, 1800}};
    // The index is not checked, so `i` must be 0, 1 or 2. A further variant needs a row in the
    // table and an entry in StrikeSoundRecipes.
    const Variant& v = variants[i];
    // The end pitch is a fixed share of the start, so the variants fall by the same interval: 260
    // Hz goes to 143 Hz, 300 Hz to 165 Hz.
    std::vector<Part> parts{
        {0.0f, Tone{.wave = Wave::Triangle,
                    .startHz = v.hz,
                    .endHz = v.hz * 0.55f,
                    .seconds = 0.12f,
                    .gain = 0.6f,
                    .env = Hit(0.12f)}},
        {0.0f, Tone{.wave = Wave::Noise,
                    .startHz = v.noiseHz,
                    .seconds = 0.05f,
                    .gain = 0.35f,
                    .env = Hit(0.05f),
                    .lowpassHz = 3000}},
    };
    // Names count from 1 while `i` counts from 0: Strike(0) makes "strike_brick_1" with seed 101.
    // Adding `i` to the seed gives each variant its own noise.
    return Finish("strike_brick_" + std::to_string(i + 1), 0.14f, std::move(parts),
                  101 + static_cast<uint32_t>(i), 0.7f);
}

}  // namespace

// Runs the recipes in list order on the calling thread, so a LengthsOnly held by the caller
// applies to them. The result has one clip per recipe in the same order, and an empty list gives
// an empty vector. A Recipe that holds no function would throw std::bad_function_call.
std::vector<ClipPtr> Make(const std::vector<Recipe>& recipes) {
    std::vector<ClipPtr> out;
    out.reserve(recipes.size());
    for (const Recipe& make : recipes)
        out.push_back(make());
    return out;
}

// The functions are stored uncalled, so this is cheap and a caller can choose when to render each
// one. A new effect must be added here, as its function cannot be reached from outside otherwise.
std::vector<Recipe> SoundEffectRecipes() {
    return {Dead, BrickBroke, EnterFever, Success,   ItemUpgrade, BtnSound,  Eat, Coin,
            Star, Door,       ItemTake,   Lightning, Magnet,      Crosshair, Bomb};
}

// A Recipe takes no arguments, so each lambda fixes one variant's index.
std::vector<Recipe> StrikeSoundRecipes() {
    return {[] { return Strike(0); }, [] { return Strike(1); }, [] { return Strike(2); }};
}

}  // namespace synth
