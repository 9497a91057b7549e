/*
 * Renders tones into float buffers and finishes them as audio clips. Mix starts from silence and
 * has AddTone sum each part into it; Master then shapes, levels and fades the result, and MakeClip
 * wraps it. Because tones are added, a buffer may exceed 1 until it is levelled. Randomness comes
 * from a seeded Noise, so the order of tones sharing one generator affects the samples. A
 * thread-local flag, held by LengthsOnly, skips the rendering while buffer sizes stay right.
 */
#include "scene/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Audio.h"

namespace synth {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
// ln(2) / 12: a frequency factor of 1 + x * this is close to x semitones for the small depths of a vibrato.
constexpr float kSemitoneLn = 0.05776227f;
constexpr int kSineSize = 1024;

// Set by LengthsOnly: buffers keep their sizes and nothing is rendered into them.
thread_local bool tLengthsOnly = false;

// A sine table with linear interpolation: the music renders millions of samples and std::sin would
// dominate the start-up time.
const std::array<float, kSineSize + 1>& SineTable() {
    static const std::array<float, kSineSize + 1> table = [] {
        // The extra last entry gives index 1023 a right-hand neighbour to interpolate towards.
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i)
            t[static_cast<size_t>(i)] = static_cast<float>(std::sin(6.283185307179586 * i / kSineSize));
        return t;
    }();
    return table;
}

// Sine of a phase in [0, 1).
float SineAt(float phase) {
    const auto& table = SineTable();
    float x = phase * kSineSize;
    int i = static_cast<int>(x);
    // A phase of exactly 1 would give index 1024 and read past the table; clamped to 1023, `frac`
    // is 1 and the last entry comes out.
    i = std::clamp(i, 0, kSineSize - 1);
    float frac = x - static_cast<float>(i);
    return table[static_cast<size_t>(i)] +
           (table[static_cast<size_t>(i) + 1] - table[static_cast<size_t>(i)]) * frac;
}

float Wrap01(float phase) {
    return phase - std::floor(phase);
}

// Smooths the jumps of square and saw waves so that high notes do not alias into a harsh buzz.
float PolyBlep(float t, float dt) {
    // `t` is the phase and `dt` its step per sample. The correction is -1 right after the jump,
    // -0.25 half a step later, and mirrored before it; elsewhere it is 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Coefficient of a one-pole filter with the given cutoff.
float OnePole(float cutoffHz) {
    return 1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(kSampleRate));
}

// The release is carved out of the tone's end and starts from the level reached by then, so a
// short tone does not jump. With the default envelope and 0.08 s, the gate is at 0.03 s, halfway
// through the decay, and the fade starts from 0.85, not 0.7.
struct EnvelopeShape {
    Envelope env;
    float gate = 0.0f;
    float levelAtGate = 0.0f;

    EnvelopeShape(const Envelope& e, float seconds) : env(e) {
        env.release = std::clamp(env.release, 0.0f, seconds);
        gate = seconds - env.release;
        levelAtGate = Held(gate);
    }
    float Held(float t) const {
        if (env.attack > 0.0f && t < env.attack) return t / env.attack;
        t -= env.attack;
        if (env.decay > 0.0f && t < env.decay) return 1.0f - (1.0f - env.sustain) * t / env.decay;
        return env.sustain;
    }
    float At(float t) const {
        if (t < gate) return Held(t);
        if (env.release <= 0.0f) return 0.0f;
        return std::max(0.0f, levelAtGate * (1.0f - (t - gate) / env.release));
    }
};
}  // namespace

// The xor-shifts never turn a nonzero state into 0, but 0 would stay 0 for good, which is why the
// constructor replaces a zero seed.
float Noise::Next() {
    // xorshift32
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    return static_cast<float>(mState) / 2147483647.5f - 1.0f;
}

float MidiToHz(float note) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(std::max(0L, std::lround(seconds * kSampleRate))), 0.0f);
}

float Seconds(const std::vector<float>& samples) {
    return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate);
}

// Each sample goes through oscillator, low-pass, high-pass and envelope before it is added. A
// rendered tone draws from `noise` at least once whatever its wave, so adding or removing one
// changes the noise of later tones.
void AddTone(std::vector<float>& buf, float at, const Tone& tone, Noise& noise, bool wrap) {
    const long count = std::lround(tone.seconds * kSampleRate);
    if (tLengthsOnly || count <= 0 || buf.empty() || tone.startHz <= 0.0f) return;
    const long size = static_cast<long>(buf.size());
    const long start = std::lround(at * kSampleRate);
    const float sr = static_cast<float>(kSampleRate);
    const float endHz = tone.endHz > 0.0f ? tone.endHz : tone.startHz;
    // Per-sample factor that multiplies up to endHz / startHz over the tone: 440 to 880 Hz passes
    // about 622 Hz halfway.
    const float slide = std::pow(endHz / tone.startHz, 1.0f / static_cast<float>(count));
    const EnvelopeShape env(tone.env, tone.seconds);

    const bool sweep =
        tone.lowpassHz > 0.0f && tone.lowpassEndHz > 0.0f && tone.lowpassEndHz != tone.lowpassHz;
    float lpA = tone.lowpassHz > 0.0f ? OnePole(tone.lowpassHz) : 1.0f;
    const float hpA = tone.highpassHz > 0.0f ? OnePole(tone.highpassHz) : 0.0f;
    float lpState = 0.0f;
    float hpState = 0.0f;

    float freq = tone.startHz;
    float phase = 0.0f;
    float vibPhase = 0.0f;
    float tremPhase = 0.0f;
    float held = noise.Next();
    for (long i = 0; i < count; ++i) {
        long idx = start + i;
        if (idx >= size) {
            if (!wrap) break;
            idx %= size;
        }
        // A negative `at` puts the first samples before the buffer; they are dropped, even with
        // `wrap`.
        if (idx < 0) continue;
        const float t = static_cast<float>(i) / sr;
        float f = freq;
        if (tone.vibratoSemitones != 0.0f) {
            f *= 1.0f + tone.vibratoSemitones * kSemitoneLn * SineAt(vibPhase);
            vibPhase = Wrap01(vibPhase + tone.vibratoHz / sr);
        }
        // The cap keeps PolyBlep's two ranges from overlapping.
        const float dt = std::min(f / sr, 0.5f);
        float x = 0.0f;
        switch (tone.wave) {
            case Wave::Sine:
                x = SineAt(phase);
                break;
            case Wave::Square:
                x = phase < tone.duty ? 1.0f : -1.0f;
                x += PolyBlep(phase, dt);
                // The falling edge lies at `duty`; shifting the phase makes it 0 there, so the
                // same correction applies with the opposite sign.
                x -= PolyBlep(Wrap01(phase + 1.0f - tone.duty), dt);
                // With duty 0.25 the mean is -0.5, so the levels become 1.5 and -0.5.
                x -= 2.0f * tone.duty - 1.0f;  // a narrow pulse is not centred on zero
                break;
            case Wave::Triangle:
                x = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
                break;
            case Wave::Saw:
                x = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
                break;
            case Wave::Noise:
                // Sample-and-hold: the pitch sets how often a new random value is taken.
                if (f >= sr * 0.5f) held = noise.Next();
                x = held;
                break;
        }
        phase += f / sr;
        // Noise takes a new value at each wrap: at 1102.5 Hz that is about every 20 samples.
        if (phase >= 1.0f) {
            phase = Wrap01(phase);
            if (tone.wave == Wave::Noise) held = noise.Next();
        }
        // Updating the cutoff every 64 samples, about 3 ms, spares a pow and an exp on the others.
        if (sweep && (i & 63) == 0) {
            const float k = static_cast<float>(i) / static_cast<float>(count);
            lpA = OnePole(tone.lowpassHz * std::pow(tone.lowpassEndHz / tone.lowpassHz, k));
        }
        lpState += lpA * (x - lpState);
        x = lpState;
        if (hpA > 0.0f) {
            // The high-pass is the signal minus its own low-passed copy.
            hpState += hpA * (x - hpState);
            x -= hpState;
        }
        float amp = env.At(t) * tone.gain;
        if (tone.tremoloDepth > 0.0f) {
            // The quarter-turn offset starts the wobble at full level; depth 0.5 dips to half.
            amp *= 1.0f - tone.tremoloDepth * 0.5f * (1.0f - SineAt(Wrap01(tremPhase + 0.25f)));
            tremPhase = Wrap01(tremPhase + tone.tremoloHz / sr);
        }
        buf[static_cast<size_t>(idx)] += x * amp;
        // The slide acts on `freq`, not on `f`, so vibrato never accumulates in the pitch.
        freq *= slide;
    }
}

std::vector<float> Mix(float seconds, const std::vector<Part>& parts, uint32_t seed) {
    std::vector<float> buf = Silence(seconds);
    Noise noise(seed);
    for (const Part& p : parts)
        AddTone(buf, p.at, p.tone, noise);
    return buf;
}

void SoftClip(std::vector<float>& buf, float drive) {
    if (tLengthsOnly || drive <= 0.0f) return;
    // A rational curve close to tanh (and as smooth), much cheaper over a whole track; flat beyond 3
    // either way.
    for (float& s : buf) {
        // The curve reaches exactly 1 at 3 (3 * 36 / 108), so the clamp joins it without a step.
        const float x = std::clamp(drive * s, -3.0f, 3.0f);
        s = x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
    }
}

void Normalize(std::vector<float>& buf, float peak) {
    if (tLengthsOnly) return;
    const float p = Peak(buf);
    if (p <= 0.0f) return;
    const float k = peak / p;
    for (float& s : buf)
        s *= k;
}

void FadeTail(std::vector<float>& buf, float seconds) {
    if (tLengthsOnly) return;
    const size_t n =
        std::min(buf.size(), static_cast<size_t>(std::max(1L, std::lround(seconds * kSampleRate))));
    const size_t from = buf.size() - n;
    // The last factor is 0 even when n is 1; for n = 4 they are 0.75, 0.5, 0.25, 0.
    for (size_t i = 0; i < n; ++i)
        buf[from + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
}

void Master(std::vector<float>& buf, float peak, float drive) {
    // Clipping changes the peak, so levelling must follow it; the fade comes last and can only
    // lower samples.
    SoftClip(buf, drive);
    Normalize(buf, peak);
    FadeTail(buf, 0.005f);
}

float Peak(const std::vector<float>& buf) {
    float p = 0.0f;
    for (float s : buf)
        p = std::max(p, std::fabs(s));
    return p;
}

float Rms(const std::vector<float>& buf) {
    if (buf.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : buf)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(buf.size())));
}

std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    // `samples` stays empty here, and the length travels in `unplayedFrames` instead.
    if (tLengthsOnly)
        clip->unplayedFrames = samples.size();
    else
        clip->samples = std::move(samples);
    return clip;
}

LengthsOnly::LengthsOnly() : mWas(tLengthsOnly) {
    tLengthsOnly = true;
}

LengthsOnly::~LengthsOnly() {
    // Restoring the earlier value lets these nest: an inner one ending leaves the outer one in
    // force.
    tLengthsOnly = mWas;
}

}  // namespace synth
