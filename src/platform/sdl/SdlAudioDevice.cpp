#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine {

namespace {
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Start(error)) return nullptr;
    return device;
}

bool SdlAudioDevice::Start(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start sound: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
        error = std::string("cannot open the sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        error = std::string("the sound device gives no format: ") + Mix_GetError();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The sounds converted before still play unless the device came back in another format.
    if (frequency != mFrequency || format != mFormat || channels != mOutputChannels) FreeChunks();
    mFrequency = frequency;
    mFormat = format;
    mOutputChannels = channels;
    Mix_AllocateChannels(kChannels);
    mOpen = true;
    mBusyAt = -1.0;
    return true;
}

void SdlAudioDevice::Close() {
    if (!mOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOpen = false;
    std::fill(mVoiceOnChannel.begin(), mVoiceOnChannel.end(), 0);
    std::fill(mPausedChannel.begin(), mPausedChannel.end(), false);
}

void SdlAudioDevice::FreeChunks() {
    for (auto& [clip, c] : mChunks)
        Mix_FreeChunk(c.chunk);
    mChunks.clear();
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
    FreeChunks();
}

double SdlAudioDevice::Rest(double now) {
    mLastRest = now;
    if (!mOpen) return -1.0;
    if (mBusyAt < 0.0 || Mix_Playing(-1) > 0) {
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
    const int rate = made.sampleRate;
    whole.reset();
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, rate, mFormat, static_cast<Uint8>(mOutputChannels), mFrequency);
    if (!stream) return false;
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

void SdlAudioDevice::ForgetGoneClips() {
    for (auto it = mChunks.begin(); it != mChunks.end();) {
        Converted& c = it->second;
        bool playing = false;
        for (int ch = 0; ch < kChannels && !playing; ++ch)
            playing = Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk;
        if (c.clip.expired() && !playing) {
            Mix_FreeChunk(c.chunk);
            it = mChunks.erase(it);
        } else {
            ++it;
        }
    }
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = mChunks.find(clip.get());
    if (it != mChunks.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk;
        // A new clip at a freed clip's address: the old sound must not play for it.
        ForgetGoneClips();
        it = mChunks.find(clip.get());
        if (it != mChunks.end()) {
            for (int ch = 0; ch < kChannels; ++ch)
                if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
            Mix_FreeChunk(it->second.chunk);
            mChunks.erase(it);
        }
    }
    Converted c;
    c.clip = clip;
    if (!Convert(*clip, c.data)) {
        Log::Warning("sound " + clip->name + " has no samples that can be played");
        return nullptr;
    }
    // The chunk borrows the converted bytes, which the entry keeps; a vector's buffer stays put when moved.
    c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    mChunks.emplace(clip.get(), std::move(c));
    return chunk;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    int ch = (voice - 1) % kChannels;
    return mVoiceOnChannel[static_cast<size_t>(ch)] == voice ? ch : -1;
}

int SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    if (!mOpen) {
        // A device that would not open is tried again at most once a second.
        if (mFailedAt >= 0.0 && mLastRest - mFailedAt < 1.0) return 0;
        std::string why;
        if (!Start(why)) {
            if (mFailedAt < 0.0) Log::Info("no sound: " + why);
            mFailedAt = mLastRest;
            return 0;
        }
        mFailedAt = -1.0;
    }
    mBusyAt = -1.0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {
        // Every channel busy: the oldest sound gives way.
        int oldest = Mix_GroupOldest(-1);
        if (oldest < 0) return 0;
        Mix_HaltChannel(oldest);
        ch = Mix_PlayChannel(oldest, chunk, loop ? -1 : 0);
        if (ch < 0) return 0;
    }
    if (ch >= kChannels) {
        Mix_HaltChannel(ch);
        return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    mPausedChannel[static_cast<size_t>(ch)] = false;
    if (mAllPaused) Mix_Pause(ch);
    if (mNextUse > (1 << 30) / kChannels) mNextUse = 1;
    int voice = (mNextUse++) * kChannels + ch + 1;
    mVoiceOnChannel[static_cast<size_t>(ch)] = voice;
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    mVoiceOnChannel[static_cast<size_t>(ch)] = 0;
    mPausedChannel[static_cast<size_t>(ch)] = false;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    mPausedChannel[static_cast<size_t>(ch)] = paused;
    if (paused)
        Mix_Pause(ch);
    else if (!mAllPaused)
        Mix_Resume(ch);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioDevice::PauseAll(bool paused) {
    if (mAllPaused == paused) return;
    mAllPaused = paused;
    if (!mOpen) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (paused)
            Mix_Pause(ch);
        else if (!mPausedChannel[static_cast<size_t>(ch)])
            Mix_Resume(ch);
    }
}

}  // namespace engine
