/*
 * Mixes clips into an SDL audio device that Rest closes after a silent stretch and that is opened
 * again when something can be heard. Play converts a clip to the device's format on first use,
 * puts it on a channel and returns a voice number that later calls translate back to that channel.
 * SDL's sound thread advances the channels in MixInto, so game calls change them under the device
 * lock. While the device is closed, elapsed time stands in for the mixer: CatchUp moves the kept
 * channels forward before a volume or pause change and before reopening.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace engine {

namespace {
int MixVolume(float volume) {
    // A volume of 0.5 gives 64, as SDL's full volume is 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
}

// Holds the sound thread off the channels while the game changes them.
class Locked {
  public:
    explicit Locked(SDL_AudioDeviceID device) : mDevice(device) {
        // With the device closed there is no sound thread to hold off, so id 0 takes no lock.
        if (mDevice) SDL_LockAudioDevice(mDevice);
    }
    ~Locked() {
        if (mDevice) SDL_UnlockAudioDevice(mDevice);
    }
    // A copy would unlock the device a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    SDL_AudioDeviceID mDevice;
};
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Start(error, false)) return nullptr;
    return device;
}

bool SdlAudioDevice::Start(std::string& error, bool stopOnFailure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start sound: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Mix;
    // SDL keeps this pointer for its callback, so the object must not move while the device is
    // open.
    want.userdata = this;
    SDL_AudioSpec got{};
    // SDL may answer with another format than the one wanted. Convert and the mixer then work in
    // the format obtained, held in mSpec.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0) {
        error = std::string("cannot open the sound device: ") + SDL_GetError();
        if (stopOnFailure) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The sounds converted before, and the channels kept while closed, still play unless the device came
    // back in another format.
    if (got.freq != mSpec.freq || got.format != mSpec.format || got.channels != mSpec.channels) {
        // Channels point into mSounds, so they are emptied before the map is.
        std::fill(mMix.begin(), mMix.end(), Channel{});
        std::fill(mVoiceOnChannel.begin(), mVoiceOnChannel.end(), 0);
        mSounds.clear();
    }
    mSpec = got;
    mDevice = device;
    mBusyAt = -1.0;
    // SDL opens a device paused. The callback starts with this call, so what it reads has to be
    // set by now.
    SDL_PauseAudioDevice(mDevice, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (!mDevice) return;
    // SDL runs no more callbacks once this returns. The channels are kept as they are, and
    // mClosedAt lets CatchUp work out where they would be.
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mDevice = 0;
    mClosedAt = SDL_GetTicks64();
}

bool SdlAudioDevice::Wake() {
    if (mDevice) return true;
    // This has to come before Start, since it does nothing once a device is open and it measures
    // time in the old format.
    CatchUp();
    // A device that would not open is tried again at most once a second.
    const uint64_t now = std::max<uint64_t>(SDL_GetTicks64(), 1);
    // Zero in mFailedAt stands for no failure, which is why now is at least 1. Only the first
    // failure of a series is logged.
    if (mFailedAt != 0 && now - mFailedAt < 1000) return false;
    std::string why;
    if (!Start(why, true)) {
        if (mFailedAt == 0) Log::Info("no sound: " + why);
        mFailedAt = now;
        return false;
    }
    mFailedAt = 0;
    return true;
}

bool SdlAudioDevice::Audible() const {
    if (mAllPaused) return false;
    for (const Channel& ch : mMix)
        if (ch.sound && !ch.paused && ch.volume > 0) return true;
    return false;
}

size_t SdlAudioDevice::BytesSinceClose() const {
    if (mDevice) return 0;
    // Bytes are counted in whole frames so that a position never lands inside a sample. For 16-bit
    // stereo at 44100 Hz a frame is 4 bytes, and 500 ms give 22050 frames or 88200 bytes.
    const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(mSpec.format) / 8 * mSpec.channels);
    const uint64_t ms = SDL_GetTicks64() - mClosedAt;
    return static_cast<size_t>(ms * static_cast<uint64_t>(mSpec.freq) / 1000) * frame;
}

void SdlAudioDevice::CatchUp() {
    if (mDevice) return;
    const size_t bytes = BytesSinceClose();
    // The clock restarts even when all is paused, so paused time is not charged to the sounds
    // later.
    mClosedAt = SDL_GetTicks64();
    if (mAllPaused || bytes == 0) return;
    for (size_t i = 0; i < mMix.size(); ++i) {
        Channel& ch = mMix[i];
        if (!ch.sound || ch.paused) continue;
        const size_t size = ch.sound->data.size();
        if (ch.at + bytes < size) {
            ch.at += bytes;
        } else if (ch.loop) {
            // A loop of 1000 bytes at 900 that missed 300 goes on at 200.
            ch.at = (ch.at + bytes) % size;
        } else {
            ch = Channel{};
            mVoiceOnChannel[i] = 0;
        }
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

// SDL calls this on its sound thread with the device lock held, so the mixing takes no lock of its
// own.
void SDLCALL SdlAudioDevice::Mix(void* self, Uint8* stream, int length) {
    static_cast<SdlAudioDevice*>(self)->MixInto(stream, length);
}

void SdlAudioDevice::MixInto(Uint8* stream, int length) {
    // As SDL_mixer mixes: silence, then every channel that plays added at its volume, a loop starting over
    // within the same buffer.
    std::memset(stream, mSpec.silence, static_cast<size_t>(length));
    if (mAllPaused) return;
    const size_t size = static_cast<size_t>(length);
    for (Channel& ch : mMix) {
        if (!ch.sound || ch.paused) continue;
        const std::vector<Uint8>& data = ch.sound->data;
        size_t index = 0;
        while (ch.sound && index < size) {
            // A loop of 1000 bytes at 900 first gives its last 100 bytes, then starts at 0 for the
            // rest of the buffer. An empty sound would never fill it; Convert refuses those.
            const size_t mixable = std::min(data.size() - ch.at, size - index);
            SDL_MixAudioFormat(stream + index, data.data() + ch.at, mSpec.format,
                               static_cast<Uint32>(mixable), ch.volume);
            ch.at += mixable;
            index += mixable;
            if (ch.at >= data.size()) {
                if (ch.loop)
                    ch.at = 0;
                else
                    ch.sound = nullptr;
            }
        }
    }
}

double SdlAudioDevice::Rest(double now) {
    if (!mDevice) return -1.0;
    // A negative mBusyAt, set by Start and Play, counts as busy once, so the silent stretch is
    // measured from this call.
    bool busy = mBusyAt < 0.0;
    {
        // The lock ends with this block because Close below must not run under it: the unlock
        // would come after the device is gone.
        Locked lock(mDevice);
        busy = busy || Audible();
    }
    if (busy) {
        mBusyAt = now;
        return kRestSeconds;
    }
    if (now - mBusyAt < kRestSeconds) return kRestSeconds - (now - mBusyAt);
    Close();
    return -1.0;
}

bool SdlAudioDevice::Convert(const AudioClip& clip, std::vector<Uint8>& out) const {
    // A sound made without its samples is made whole now, for this copy only.
    std::shared_ptr<const AudioClip> whole;
    if (clip.samples.empty() && clip.make) whole = clip.make();
    const AudioClip& made = whole ? *whole : clip;
    if (made.sampleRate <= 0 || made.samples.empty()) return false;
    // Samples outside -1..1 (or not numbers at all) from a synthesiser slip would wrap or poison the mix.
    std::vector<float> clean(made.samples.size());
    std::transform(made.samples.begin(), made.samples.end(), clean.begin(),
                   [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
    // The rate is copied because made may refer to whole, which is released next to free its
    // samples before the conversion.
    const int rate = made.sampleRate;
    whole.reset();
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, rate, mSpec.format, mSpec.channels, mSpec.freq);
    if (!stream) return false;
    // Without the flush the converter would hold back the end of the sound.
    bool ok = SDL_AudioStreamPut(stream, clean.data(), static_cast<int>(clean.size() * sizeof(float))) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        ok = got > 0;
        if (ok) out.resize(static_cast<size_t>(got));
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

bool SdlAudioDevice::Uses(const Converted& sound) const {
    for (const Channel& ch : mMix)
        if (ch.sound == &sound) return true;
    return false;
}

void SdlAudioDevice::ForgetGoneClips() {
    Locked lock(mDevice);
    for (auto it = mSounds.begin(); it != mSounds.end();) {
        // A clip that is gone but still playing keeps its entry, since a channel points at the
        // converted data.
        if (it->second.clip.expired() && !Uses(it->second))
            it = mSounds.erase(it);
        else
            ++it;
    }
}

const SdlAudioDevice::Converted* SdlAudioDevice::SoundFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = mSounds.find(clip.get());
    if (it != mSounds.end()) {
        // The key is only an address. The weak pointer tells whether the entry was made for this
        // very clip.
        if (it->second.clip.lock() == clip) return &it->second;
        // A new clip at a freed clip's address: the old sound must not play for it.
        ForgetGoneClips();
        // The entry may have been erased, so the old iterator cannot be used. If it is still
        // there, a channel is playing it and has to be emptied before the erase.
        it = mSounds.find(clip.get());
        if (it != mSounds.end()) {
            Locked lock(mDevice);
            for (Channel& ch : mMix)
                if (ch.sound == &it->second) ch = Channel{};
            mSounds.erase(it);
        }
    }
    Converted c;
    c.clip = clip;
    if (!Convert(*clip, c.data)) {
        Log::Warning("sound " + clip->name + " has no samples that can be played");
        return nullptr;
    }
    // The entries stay put in the map while others come and go: a channel holds on to its sound by address.
    return &mSounds.emplace(clip.get(), std::move(c)).first->second;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    // Undoes the numbering in Play. The comparison turns away a voice whose channel has since gone
    // to another sound.
    int ch = (voice - 1) % kChannels;
    return mVoiceOnChannel[static_cast<size_t>(ch)] == voice ? ch : -1;
}

int SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip || !Wake()) return 0;
    mBusyAt = -1.0;
    const Converted* sound = SoundFor(clip);
    if (!sound) return 0;
    Locked lock(mDevice);
    // The first free channel; with every channel busy, the oldest sound gives way.
    int ch = 0;
    while (ch < kChannels && mMix[static_cast<size_t>(ch)].sound)
        ++ch;
    if (ch == kChannels)
        ch = static_cast<int>(
            std::min_element(mMix.begin(), mMix.end(),
                             [](const Channel& a, const Channel& b) { return a.started < b.started; }) -
            mMix.begin());
    Channel& c = mMix[static_cast<size_t>(ch)];
    // The start count grows with each sound, so the smallest one marks the oldest when a channel
    // must be taken over.
    c = Channel{sound, 0, loop, false, MixVolume(volume), ++mStarts};
    if (mNextUse > (1 << 30) / kChannels) mNextUse = 1;
    // Use 3 on channel 2 gives 3 * kChannels + 3, from which ChannelOf gets 2 back. The reset
    // above keeps the product within an int, and voices stay above 0, the value for failure.
    int voice = (mNextUse++) * kChannels + ch + 1;
    mVoiceOnChannel[static_cast<size_t>(ch)] = voice;
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Locked lock(mDevice);
    mMix[static_cast<size_t>(ch)] = Channel{};
    mVoiceOnChannel[static_cast<size_t>(ch)] = 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    // The time spent closed is settled under the old state first. If the sound ended meanwhile,
    // the volume lands on an empty channel, which Play overwrites whole.
    CatchUp();
    {
        Locked lock(mDevice);
        mMix[static_cast<size_t>(ch)].volume = MixVolume(volume);
    }
    if (!mDevice && Audible()) Wake();
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    // Settled before the change, or a sound being resumed would be moved on by the time it was
    // paused.
    CatchUp();
    {
        Locked lock(mDevice);
        mMix[static_cast<size_t>(ch)].paused = paused;
    }
    if (!mDevice && Audible()) Wake();
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    if (ch < 0) return false;
    Locked lock(mDevice);
    const Channel& c = mMix[static_cast<size_t>(ch)];
    // The mixer clears only the sound when it ends, so the voice can still match its channel here.
    if (!c.sound) return false;
    // A sound kept while the device is closed has ended once its time has passed.
    return mDevice || c.loop || c.paused || mAllPaused || c.at + BytesSinceClose() < c.sound->data.size();
}

void SdlAudioDevice::PauseAll(bool paused) {
    CatchUp();
    {
        Locked lock(mDevice);
        mAllPaused = paused;
    }
    // Lifting the pause can make kept sounds audible, and only then is the device opened again.
    if (!mDevice && Audible()) Wake();
}

}  // namespace engine
