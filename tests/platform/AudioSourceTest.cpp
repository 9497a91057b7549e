#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "support/TestWorld.h"

namespace {

// A device that writes down what it is asked to do.
class RecordingDevice : public engine::AudioDevice {
  public:
    std::vector<std::string> calls;
    int Play(const std::shared_ptr<const engine::AudioClip>& clip, float, bool) override {
        calls.push_back("play " + clip->name);
        return ++mVoices;
    }
    void Stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}
    bool IsPlaying(int) const override { return true; }
    void PauseAll(bool) override {}

  private:
    int mVoices = 0;
};

class AudioSourceTest : public testing_support::TestWorld {};

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 100;
    clip->samples.assign(100, 0.1f);
    return clip;
}

}  // namespace

// A source that starts another clip lets the old one go only once the new one has started: a device that
// makes the new sound first keeps the old one playing meanwhile, with no moment of silence between them.
TEST_F(AudioSourceTest, ASourceStopsItsOldSoundOnceTheNewOneHasStarted) {
    RecordingDevice device;
    engine::Audio::SetDevice(&device);
    auto* source = scene().Create("Music")->AddComponent<engine::AudioSource>();
    source->clip = Clip("menu");
    source->loop = true;
    source->Play();
    source->clip = Clip("play_1");
    source->Play();
    source->Stop();
    source->Play();
    source->clip = nullptr;
    source->Play();
    EXPECT_EQ(device.calls, (std::vector<std::string>{"play menu", "play play_1", "stop 1", "stop 2",
                                                      "play play_1", "stop 3"}));
    EXPECT_FALSE(source->isPlaying()) << "no clip, nothing playing";
    engine::Audio::SetDevice(nullptr);
}
