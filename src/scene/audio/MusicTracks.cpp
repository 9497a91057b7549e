/*
 * Composes the music from small scores: chords by bar, two lead motifs, a bass pattern and drum
 * hits. MusicTrackRecipes makes one recipe per entry of Tracks, and running it calls Render, which
 * walks the bars and adds lead, bass, a soft triad and drums into one buffer before levelling it.
 * Pitches stay scale degrees until the last moment, when Semitones and Hz turn them into
 * frequencies, so the same motif fits whichever chord a bar has. One noise source, seeded from the
 * track's index, is passed through all the notes of a track.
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

// A note of a pattern: start and length in eighths of the bar, pitch in steps of the key's scale above the
// root of the bar's chord (0 root, 2 third, 4 fifth, 7 octave), so one motif follows every chord.
struct Step {
    // Start plus length should not exceed 8, or the note runs on into the next bar.
    float start;
    float length;
    int degree;
};

struct TrackScore {
    const char* name = "";
    float bpm = 0;
    int tonic = 0;  // the lead's home note (MIDI)
    bool minor = false;
    // One entry per bar, so this list also sets the length of the track. 0 is the tonic chord and
    // 4 the one on the fifth degree.
    std::vector<int> chords;   // scale degree of each bar's chord root
    // Bars are counted from 1 here: the first bar, index 0 in Render, plays this motif.
    std::vector<Step> motifA;  // odd bars
    std::vector<Step> motifB;  // even bars
    std::vector<Step> bass;
    Wave leadWave = Wave::Sine;
    float leadDuty = 0;
    float leadLowpass = 0;
    float leadGain = 0;
    Wave bassWave = Wave::Sine;
    // Taken off the tonic as it stands, so 24 puts the bass two octaves down.
    int bassOctave = 0;  // semitones below the tonic
    float bassLowpass = 0;
    float bassGain = 0;
    float padGain = 0;
    // Hits are floats, so one may fall between two eighths. Empty lists, as in "menu", leave the
    // drums out.
    std::vector<float> kicks = {};  // eighths of the bar
    std::vector<float> snares = {};
    std::vector<float> hats = {};
};

// Built on the first call and kept for the run. The recipes look tracks up by index, so the order
// here decides both the order of the music and each track's seed.
const std::vector<TrackScore>& Tracks() {
    static const std::vector<TrackScore> tracks{
        // Gentle and unhurried for the level selection: C major, 100 BPM, six bars.
        {.name = "menu",
         .bpm = 100,
         .tonic = 72,
         .minor = false,
         .chords = {0, 5, 3, 4, 3, 4},
         .motifA = {{0, 3, 4}, {3, 1, 2}, {4, 2, 0}, {6, 2, 2}},
         .motifB = {{0, 2, 2}, {2, 2, 4}, {4, 3, 7}, {7, 1, 5}},
         .bass = {{0, 3, 0}, {3, 1, 4}, {4, 4, 0}},
         .leadWave = Wave::Triangle,
         .leadDuty = 0.5f,
         .leadLowpass = 0,
         .leadGain = 0.34f,
         .bassWave = Wave::Triangle,
         .bassOctave = 24,
         .bassLowpass = 0,
         .bassGain = 0.4f,
         .padGain = 0.07f},
        // Bright and bouncy: G major, 128 BPM.
        {.name = "play_1",
         .bpm = 128,
         .tonic = 67,
         .minor = false,
         .chords = {0, 4, 5, 3, 0, 4, 3, 4},
         .motifA = {{0, 1, 0}, {1, 1, 2}, {2, 1, 4}, {3, 1, 2}, {4, 2, 7}, {6, 1, 4}, {7, 1, 2}},
         .motifB = {{0, 2, 4}, {2, 1, 2}, {3, 1, 0}, {4, 1, 2}, {5, 1, 4}, {6, 2, 5}},
         .bass = {{0, 1, 0}, {1, 1, 7}, {2, 1, 0}, {3, 1, 7}, {4, 1, 0}, {5, 1, 7}, {6, 1, 4}, {7, 1, 7}},
         .leadWave = Wave::Square,
         .leadDuty = 0.25f,
         .leadLowpass = 3200,
         .leadGain = 0.2f,
         .bassWave = Wave::Square,
         .bassOctave = 24,
         .bassLowpass = 700,
         .bassGain = 0.28f,
         .padGain = 0.05f,
         .kicks = {0, 4},
         .snares = {2, 6},
         .hats = {0, 1, 2, 3, 4, 5, 6, 7}},
        // A little mysterious: A minor, 120 BPM, syncopated bass.
        {.name = "play_2",
         .bpm = 120,
         .tonic = 69,
         .minor = true,
         .chords = {0, 5, 2, 6, 0, 5, 3, 4},
         .motifA = {{0, 2, 4}, {2, 1, 3}, {3, 1, 2}, {4, 2, 0}, {6, 1, 1}, {7, 1, 2}},
         .motifB = {{0, 1, 0}, {1, 1, 2}, {2, 2, 4}, {4, 1, 5}, {5, 1, 4}, {6, 2, 2}},
         .bass = {{0, 2, 0}, {3, 1, 0}, {4, 1, 7}, {5, 1, 0}, {6, 2, 4}},
         .leadWave = Wave::Triangle,
         .leadDuty = 0.5f,
         .leadLowpass = 0,
         .leadGain = 0.34f,
         .bassWave = Wave::Square,
         .bassOctave = 24,
         .bassLowpass = 600,
         .bassGain = 0.28f,
         .padGain = 0.06f,
         .kicks = {0, 3, 4},
         .snares = {2, 6},
         .hats = {1, 3, 5, 7}},
        // Driving: F major, 140 BPM, four on the floor.
        {.name = "play_3",
         .bpm = 140,
         .tonic = 65,
         .minor = false,
         .chords = {0, 3, 4, 3, 0, 5, 3, 4},
         .motifA = {{0, 1, 0}, {1, 1, 2}, {2, 1, 4}, {3, 1, 7}, {4, 1, 4}, {5, 1, 2}, {6, 2, 4}},
         .motifB = {{0, 3, 7}, {3, 1, 6}, {4, 2, 4}, {6, 1, 2}, {7, 1, 1}},
         .bass = {{0, 1, 0}, {1, 1, 0}, {2, 1, 4}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 4}, {7, 1, 4}},
         .leadWave = Wave::Square,
         .leadDuty = 0.5f,
         .leadLowpass = 2600,
         .leadGain = 0.18f,
         .bassWave = Wave::Saw,
         .bassOctave = 24,
         .bassLowpass = 600,
         .bassGain = 0.26f,
         .padGain = 0.05f,
         .kicks = {0, 2, 4, 6},
         .snares = {2, 6},
         .hats = {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    return tracks;
}

// Turns a scale degree, which may be negative or beyond one octave, into semitones from the tonic.
// Degree 9 is an octave plus a third: 12 + 4 = 16 in major, 12 + 3 = 15 in minor.
int Semitones(int degree, bool minor) {
    static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division rounds towards zero, so negative degrees are rounded down by hand to keep
    // the index within 0 to 6. Degree -3 gives octave -1 and index 4, which in major is -12 + 7 =
    // -5; degree -7 gives octave -1 and index 0.
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int index = degree - octave * 7;
    return octave * 12 + (minor ? kMinor[index] : kMajor[index]);
}

// Chords high in the scale are voiced an octave down, so the lead stays in a comfortable range.
int Voiced(int chordRoot, int highest) {
    // Seven scale steps make an octave, so the chord stays the same and only its height changes.
    return chordRoot > highest ? chordRoot - 7 : chordRoot;
}

float Hz(int midi) {
    return MidiToHz(static_cast<float>(midi));
}

void AddDrums(std::vector<float>& buf, const TrackScore& t, float barStart, float eighth, Noise& noise) {
    // The kick is a sine falling from 150 to 45 Hz. Its envelope, like those of the other drums,
    // dies away to nothing by itself and needs no release.
    for (float k : t.kicks) {
        AddTone(buf, barStart + k * eighth,
                Tone{.wave = Wave::Sine,
                     .startHz = 150,
                     .endHz = 45,
                     .seconds = 0.16f,
                     .gain = 0.5f,
                     .env = Envelope{0.002f, 0.15f, 0.0f, 0.0f}},
                noise, true);
    }
    // Two layers make a snare: a burst of filtered noise for the rattle and a short falling
    // triangle tone for the body.
    for (float s : t.snares) {
        AddTone(buf, barStart + s * eighth,
                Tone{.wave = Wave::Noise,
                     .startHz = 11025,
                     .seconds = 0.14f,
                     .gain = 0.2f,
                     .env = Envelope{0.002f, 0.13f, 0.0f, 0.0f},
                     .lowpassHz = 6000,
                     .highpassHz = 800},
                noise, true);
        AddTone(buf, barStart + s * eighth,
                Tone{.wave = Wave::Triangle,
                     .startHz = 190,
                     .endHz = 150,
                     .seconds = 0.08f,
                     .gain = 0.18f,
                     .env = Envelope{0.002f, 0.08f, 0.0f, 0.0f}},
                noise, true);
    }
    for (float h : t.hats) {
        // Odd eighths lie between the beats and are played louder, 0.09 against 0.06, which gives
        // the hats their lilt.
        const bool offBeat = static_cast<int>(h) % 2 == 1;
        AddTone(buf, barStart + h * eighth,
                Tone{.wave = Wave::Noise,
                     .startHz = 11025,
                     .seconds = 0.035f,
                     .gain = offBeat ? 0.09f : 0.06f,
                     .env = Envelope{0.001f, 0.034f, 0.0f, 0.0f},
                     .highpassHz = 6000},
                noise, true);
    }
}

ClipPtr Render(const TrackScore& t, uint32_t seed) {
    // A beat is two eighths, so an eighth lasts 60 / bpm / 2 seconds. At 100 BPM that is 0.3 s, a
    // bar is 2.4 s, and the six bars of "menu" last 14.4 s.
    const float eighth = 30.0f / t.bpm;
    const float bar = 8.0f * eighth;
    std::vector<float> buf = Silence(bar * static_cast<float>(t.chords.size()));
    Noise noise(seed);
    for (size_t b = 0; b < t.chords.size(); ++b) {
        const float barStart = bar * static_cast<float>(b);
        const int chord = t.chords[b];
        // The lead drops from the chord on degree 4 upwards, the bass only from degree 5. A chord
        // on 4 therefore has its lead root at -3 while its bass root stays at 4.
        const int leadRoot = Voiced(chord, 3);
        const int bassRoot = Voiced(chord, 4);

        for (const Step& s : (b % 2 == 0 ? t.motifA : t.motifB)) {
            // Notes sound for 95% of their written length, so that repeated pitches are heard
            // apart.
            const float len = s.length * eighth * 0.95f;
            // Only notes of three eighths or more get vibrato; shorter ones would end before it
            // could be heard as such.
            const bool held = s.length >= 3.0f;
            // In the second bar of "menu" the chord 5 is voiced at -2, so the motif's opening
            // degree 2 lands on 0, the tonic itself, MIDI 72.
            AddTone(buf, barStart + s.start * eighth,
                    Tone{.wave = t.leadWave,
                         .startHz = Hz(t.tonic + Semitones(leadRoot + s.degree, t.minor)),
                         .seconds = len,
                         .gain = t.leadGain,
                         .env = Envelope{0.01f, 0.08f, 0.6f, std::min(0.1f, len * 0.4f)},
                         .duty = t.leadDuty,
                         .vibratoHz = held ? 5.0f : 0.0f,
                         .vibratoSemitones = held ? 0.15f : 0.0f,
                         .lowpassHz = t.leadLowpass},
                    noise, true);
        }
        // The bass repeats one pattern in each bar, moved to the chord's root, and is cut a little
        // shorter than the lead at 90%.
        for (const Step& s : t.bass) {
            const float len = s.length * eighth * 0.9f;
            AddTone(buf, barStart + s.start * eighth,
                    Tone{.wave = t.bassWave,
                         .startHz = Hz(t.tonic - t.bassOctave + Semitones(bassRoot + s.degree, t.minor)),
                         .seconds = len,
                         .gain = t.bassGain,
                         .env = Envelope{0.005f, 0.1f, 0.7f, std::min(0.05f, len * 0.3f)},
                         .lowpassHz = t.bassLowpass},
                    noise, true);
        }
        // A soft sustained triad under everything.
        for (int d : {0, 2, 4}) {
            // The triad is built on the lead's root but an octave lower, so it moves with the
            // melody and stays below its root. It swells in and fades out within the bar, which
            // softens the change to the next chord. For chord 4 in "menu" the notes are MIDI 55,
            // 59 and 62.
            AddTone(buf, barStart,
                    Tone{.wave = Wave::Sine,
                         .startHz = Hz(t.tonic - 12 + Semitones(leadRoot + d, t.minor)),
                         .seconds = bar,
                         .gain = t.padGain,
                         .env = Envelope{0.25f, 0.3f, 0.7f, 0.35f}},
                    noise, true);
        }
        AddDrums(buf, t, barStart, eighth, noise);
    }
    // Clipping comes first, while the buffer still holds the raw sum of the voices, and rounds off
    // the peaks where many of them meet. Scaling to 0.7 afterwards brings the tracks to a common
    // level however many layers they have.
    SoftClip(buf, 1.0f);
    Normalize(buf, 0.7f);
    return MakeClip(t.name, std::move(buf));
}

}  // namespace

// Nothing is rendered here. Each recipe holds just an index and fetches its score when run, with
// seeds counting up from 5000, so running it again starts from the same score and seed.
std::vector<Recipe> MusicTrackRecipes() {
    std::vector<Recipe> out;
    constexpr uint32_t kFirstSeed = 5000;
    for (size_t i = 0; i < Tracks().size(); ++i)
        out.push_back([i] { return Render(Tracks()[i], kFirstSeed + static_cast<uint32_t>(i)); });
    return out;
}

}  // namespace synth
