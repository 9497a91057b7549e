#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AudioClip;
}

// A small synthesiser for the game's sounds: oscillators, envelopes, pitch slides, filters, mixing and soft
// clipping, rendering mono float samples at one low sample rate (phone speakers lose nothing above it).
namespace synth {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds, sustain as a level. The release is part of the tone's length: the
// key is let go `release` seconds before the tone ends.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One note or noise burst.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440.0f;
    // Pitch at the end of the tone (exponential slide); 0 keeps `startHz`.
    float endHz = 0.0f;
    float seconds = 0.2f;
    float gain = 0.5f;
    Envelope env;
    // Pulse width of the square wave.
    float duty = 0.5f;
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    // Amplitude wobble: 0 none, 1 full.
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;
    // One-pole filters; 0 leaves the tone unfiltered. The low-pass cutoff may sweep to `lowpassEndHz`.
    float lowpassHz = 0.0f;
    float lowpassEndHz = 0.0f;
    float highpassHz = 0.0f;
};

// A local generator for noise, so that every sound comes out the same on every run.
class Noise {
  public:
    explicit Noise(uint32_t seed) : mState(seed != 0 ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1].
    float Next();

  private:
    uint32_t mState;
};

float MidiToHz(float note);
std::vector<float> Silence(float seconds);
float Seconds(const std::vector<float>& samples);

// Renders `tone` and adds it into `buf` from `at` seconds. With `wrap`, what runs past the end continues at
// the start, so that a looping track has no seam.
void AddTone(std::vector<float>& buf, float at, const Tone& tone, Noise& noise, bool wrap = false);

// A tone at a time offset, for mixing several at once.
struct Part {
    float at = 0.0f;
    Tone tone;
};
std::vector<float> Mix(float seconds, const std::vector<Part>& parts, uint32_t seed);

// Rounds the waveform's tops off smoothly (drive 1 is gentle); the result stays within [-1, 1].
void SoftClip(std::vector<float>& buf, float drive);
// Scales so that the loudest sample is `peak`; silence stays silence.
void Normalize(std::vector<float>& buf, float peak);
// Ramps the last `seconds` down to zero, so that a sound never ends on a click.
void FadeTail(std::vector<float>& buf, float seconds);
// The usual last steps of a sound effect: soft clip, level, clean tail.
void Master(std::vector<float>& buf, float peak, float drive = 1.2f);

float Peak(const std::vector<float>& buf);
float Rms(const std::vector<float>& buf);

std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, std::vector<float> samples);

// While one lives, the sounds this thread makes come out with their names and lengths but no samples (no
// tone is rendered): what a run that plays no sound needs, at a fraction of the cost.
class LengthsOnly {
  public:
    LengthsOnly();
    ~LengthsOnly();
    LengthsOnly(const LengthsOnly&) = delete;
    LengthsOnly& operator=(const LengthsOnly&) = delete;

  private:
    bool mWas;
};

}  // namespace synth
