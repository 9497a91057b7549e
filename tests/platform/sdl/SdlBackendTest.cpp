/*
 * Tests the SDL backend from the system's side: made-up SDL events go in, and the engine's Input,
 * Application and Button are asked what came of them. Key and mouse events wait in SDL's queue
 * until PumpEvents turns them into Input state, PointerInput::Step passes touches on to the
 * buttons, and Frames ends the frame. Events about leaving the screen act while they are being
 * posted. The sound tests drive the audio device through the voice ids that Play returns, pass it
 * the time by hand to see it close and reopen, and read back the samples it mixed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Screen.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlTestWorld.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

namespace {

// The system's side: events as SDL would post them.
void Post(Uint32 type) {
    // The braces zero the event, so fields not set here are 0. SDL copies it into the queue, and
    // calls its event filter and watchers before SDL_PushEvent returns.
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

void PostWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// Only the key code is filled in, the scancode stays 0. A `repeat` other than 0 marks the event as
// coming from a key held down.
void PostKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
}

// Motion and button events keep their position in different members of SDL's union, so it must be
// written to the one that goes with `type`. Here y runs down from the top, as SDL gives it.
void PostMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

class SdlBackendTest : public testing_support::SdlTestWorld {};

TEST_F(SdlBackendTest, LayoutUsesTheRenderersOutputSize) {
    EXPECT_EQ(engine::Screen::width(), 360);
    EXPECT_EQ(engine::Screen::height(), 640);
    EXPECT_GE(Input::dpi(), 0.0f) << "0 when the display does not say";
    EXPECT_FALSE(sdl->fontPath().empty());
}

TEST_F(SdlBackendTest, OnlyOneRunsAtATime) {
    std::string error;
    engine::SdlConfig config;
    config.offscreen = true;
    // The fixture's own backend is still alive, so this second one must be refused with a null
    // pointer and a reason in `error`.
    EXPECT_EQ(engine::CreateSdlBackend(config, error), nullptr);
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
}

TEST_F(SdlBackendTest, LeavingTheScreenPausesAtOnceAndOnlyOnce) {
    std::vector<bool> pauses;
    engine::Application::onPause() += [&](bool paused) { pauses.push_back(paused); };

    Post(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(pauses, std::vector<bool>{true}) << "raised while the system posts it, before any pump";
    EXPECT_TRUE(sdl->inBackground());
    Post(SDL_APP_DIDENTERBACKGROUND);
    Post(SDL_APP_WILLENTERFOREGROUND);
    Post(SDL_APP_DIDENTERFOREGROUND);
    PostWindow(SDL_WINDOWEVENT_MINIMIZED);
    PostWindow(SDL_WINDOWEVENT_RESTORED);
    PostWindow(SDL_WINDOWEVENT_RESTORED);
    // Seven events make four calls: the first of each background or foreground pair counts and its
    // partner adds nothing, then minimizing pauses, the first restore resumes and the second
    // restore is ignored.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(backend->PumpEvents());

    EXPECT_FALSE(engine::Application::isQuitting());
    // Termination raises the pause and the quitting flag while it is posted; only SDL_QUIT makes
    // PumpEvents return false.
    Post(SDL_APP_TERMINATING);
    EXPECT_EQ(pauses.back(), true) << "the profile gets its save before the end";
    EXPECT_TRUE(engine::Application::isQuitting());
    Post(SDL_QUIT);
    EXPECT_FALSE(backend->PumpEvents()) << "closing the window ends the loop";
}

TEST_F(SdlBackendTest, KeysArriveOncePerPress) {
    PostKey(SDL_KEYDOWN, SDLK_a);
    PostKey(SDL_KEYDOWN, SDLK_AC_BACK);
    backend->PumpEvents();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "a phone's back key is Escape";
    // Ends the frame of the press. After it, GetKeyDown may be true only for a new press, while
    // GetKey stays true until the key is up.
    Frames(1);
    PostKey(SDL_KEYDOWN, SDLK_a, 1);
    backend->PumpEvents();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "a held key's repeats are not presses";
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    PostKey(SDL_KEYUP, SDLK_a);
    backend->PumpEvents();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));

    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // SDLK_q stands for a key the game has no use for: it must give None, not some neighbour's
    // code.
    const Case cases[] = {{SDLK_w, KeyCode::W},
                          {SDLK_s, KeyCode::S},
                          {SDLK_d, KeyCode::D},
                          {SDLK_UP, KeyCode::Up},
                          {SDLK_LEFT, KeyCode::Left},
                          {SDLK_RETURN, KeyCode::Return},
                          {SDLK_SPACE, KeyCode::Space},
                          {SDLK_F1, KeyCode::F1},
                          {SDLK_F12, KeyCode::F12},
                          {SDLK_0, KeyCode::Alpha0},
                          {SDLK_9, KeyCode::Alpha9},
                          {SDLK_q, KeyCode::None},
                          {SDLK_BACKSPACE, KeyCode::Backspace}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::SdlInput::KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST_F(SdlBackendTest, TheMouseIsTheFirstFingerAndTapsButtons) {
    GameObject* go = scene().CreateUI("Play");
    go->anchors({0, 0}, {0, 0});
    go->pivot({0, 0});
    go->sizeDelta({100, 50});
    // With the pivot at the bottom left, the button covers x 20 to 120 and y 540 to 590 from the
    // bottom, which is 640 - 590 = 50 to 640 - 540 = 100 from the top. The clicks below all fall
    // inside.
    go->localPosition({20, 540, 0});  // from the top of the 640 pixel screen: rows 50 to 100
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = go->AddComponent<engine::Image>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    // The order matters: the pump fills Input, Step hands the touches to the buttons, and Frames
    // moves on to the next frame.
    auto frame = [&] {
        backend->PumpEvents();
        engine::PointerInput::Step(scene());
        Frames(1);
    };

    PostMouse(SDL_MOUSEBUTTONDOWN, 30, 60);
    // The steps of `frame` are done one by one here, so that the touch can be looked at between
    // the pump and the end of the frame.
    backend->PumpEvents();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{30, 580})) << "y turned to run up";
    engine::PointerInput::Step(scene());
    Frames(1);
    PostMouse(SDL_MOUSEMOTION, 40, 70);
    backend->PumpEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (30, 60) to (40, 70) in SDL's rows is from y 580 to y 570 when turned up, hence the
    // -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{10, -10}));
    engine::PointerInput::Step(scene());
    Frames(1);
    PostMouse(SDL_MOUSEBUTTONUP, 40, 70);
    frame();
    EXPECT_EQ(clicks, 1);

    // A click quicker than a frame still taps.
    PostMouse(SDL_MOUSEBUTTONDOWN, 50, 80);
    // Both events arrive in one pump. Two frames are allowed for the press and the lift to be
    // dealt with, and a third for the touch to be gone.
    PostMouse(SDL_MOUSEBUTTONUP, 50, 80);
    frame();
    frame();
    EXPECT_EQ(clicks, 2);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlBackendTest, AScreenshotThatCannotBeWrittenSaysSo) {
    // The folder does not exist, so the file cannot be opened; the caller gets false and exactly
    // one error is logged.
    EXPECT_FALSE(backend->SaveScreenshot(scene(), (shots.path() / "no-such-folder" / "shot.png").string()));
    EXPECT_EQ(Errors("cannot save screenshot"), 1);
}

class SdlAudioTest : public testing_support::SdlTestWorld {
  protected:
    // Set in the constructor, which gtest runs before SetUp, so the base SetUp already finds it.
    SdlAudioTest() { withAudio = true; }
    void SetUp() override {
        SdlTestWorld::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped()) return;
        device = engine::Audio::device();
        if (!device) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
    }
    // A square wave that changes sign every 50 samples, starting at -0.25: one period is 100
    // samples, or 220.5 Hz at the default rate. Half a second at 22050 makes 11025 samples.
    static std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds, int rate = 22050) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->sampleRate = rate;
        clip->samples.resize(static_cast<size_t>(seconds * static_cast<float>(rate)));
        for (size_t i = 0; i < clip->samples.size(); ++i)
            clip->samples[i] = (i / 50) % 2 ? 0.25f : -0.25f;
        return clip;
    }

    // Borrowed from engine::Audio and not owned; it must not be used once the backend is gone.
    engine::AudioDevice* device = nullptr;
};

TEST_F(SdlAudioTest, VoicesPlayStopAndNeverReachASoundThatTookTheirChannel) {
    auto music = Tone("music", 0.5f);
    auto hit = Tone("hit", 2.0f, 44100);
    int a = device->Play(music, 0.8f, true);
    ASSERT_NE(a, 0);
    EXPECT_TRUE(device->IsPlaying(a));
    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));

    int b = device->Play(hit, 1.0f, false);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    // Voice `a` is over, and `b` may be using the mixer channel it had. Calls with the old id must
    // do nothing, or they would cut off `b`.
    device->Stop(a);
    device->SetVolume(a, 0.0f);
    device->SetPaused(a, true);
    EXPECT_TRUE(device->IsPlaying(b)) << "the old voice's id names nothing now";

    device->PauseAll(true);
    int c = device->Play(music, 1.0f, true);
    EXPECT_TRUE(device->IsPlaying(c)) << "a sound started in the background waits, paused";
    // A voice paused by itself is still reported as playing after PauseAll(false): IsPlaying says
    // that the sound is not over, not that it can be heard.
    device->SetPaused(b, true);
    device->PauseAll(false);
    EXPECT_TRUE(device->IsPlaying(b) && device->IsPlaying(c));
    EXPECT_EQ(device->Play(std::make_shared<engine::AudioClip>(), 1.0f, false), 0)
        << "an empty clip plays nothing";
    EXPECT_EQ(device->Play(nullptr, 1.0f, false), 0);
}

TEST_F(SdlAudioTest, AClipMadeWithoutItsSamplesIsMadeWholeWhenFirstPlayed) {
    auto later = std::make_shared<engine::AudioClip>();
    later->name = "later";
    later->sampleRate = 22050;
    // The length the clip will have once made: 0.5 s at 22050 is 11025 frames, the same as Tone
    // gives below.
    later->unplayedFrames = 11025;
    int made = 0;
    later->make = [&made] {
        ++made;
        return std::shared_ptr<const engine::AudioClip>(Tone("later", 0.5f));
    };
    const int voice = device->Play(later, 1.0f, true);
    EXPECT_NE(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Play(later, 1.0f, false);
    EXPECT_EQ(made, 1) << "made once, for the device's own copy";
    EXPECT_TRUE(later->samples.empty()) << "and not kept beside it";

    // The copy is a clip of its own, so what the device made for `later` does not serve it, and
    // without `make` Play must return 0.
    auto never = std::make_shared<engine::AudioClip>(*later);
    never->make = nullptr;
    EXPECT_EQ(device->Play(never, 1.0f, false), 0) << "no samples and no way to make them: nothing plays";
}

// The device closes a while after the last sound that could be heard is over (ended, paused or muted) and
// not while one plays; the next sound, or one heard again, opens it again, with the sounds it kept.
TEST_F(SdlAudioTest, TheDeviceClosesAtRestAndOpensForTheNextSound) {
    auto* sdlDevice = sdl->audio();
    ASSERT_NE(sdlDevice, nullptr);
    constexpr double rest = engine::SdlAudioDevice::kRestSeconds;
    auto music = Tone("music", 0.5f);
    const int loop = device->Play(music, 1.0f, true);
    ASSERT_NE(loop, 0);
    // Rest takes the time as an argument, so the waits below pass by adding to `t` and not by
    // sleeping. It returns the seconds until it wants to be asked again, or a negative number when
    // the device is closed.
    double t = 1000.0;
    EXPECT_EQ(sdlDevice->Rest(t), rest);
    EXPECT_EQ(sdlDevice->Rest(t += 2 * rest), rest) << "a loop keeps it open";
    device->SetPaused(loop, true);
    // The loop was last heard at the previous look, so one second later rest - 1 is left. `t`
    // itself is not moved here, and the next look comes exactly one rest after that last one.
    EXPECT_DOUBLE_EQ(sdlDevice->Rest(t + 1.0), rest - 1.0) << "a look due when it may go";
    EXPECT_TRUE(sdlDevice->isOpen());
    EXPECT_LT(sdlDevice->Rest(t += rest), 0.0) << "a paused sound is not heard";
    EXPECT_FALSE(sdlDevice->isOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's sound is stopped, its watch for devices with it";
    EXPECT_TRUE(device->IsPlaying(loop)) << "the sound is kept";

    device->SetPaused(loop, false);
    EXPECT_TRUE(sdlDevice->isOpen()) << "heard again";
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(device->IsPlaying(loop));
    device->SetVolume(loop, 0.0f);
    // The wait counts from the first look that finds nothing to hear, so this one still gives the
    // full rest; only the look one rest later closes the device.
    EXPECT_EQ(sdlDevice->Rest(t += rest), rest);
    EXPECT_LT(sdlDevice->Rest(t += rest), 0.0) << "a muted loop is not heard either";
    device->SetVolume(loop, 0.5f);
    EXPECT_TRUE(sdlDevice->isOpen() && device->IsPlaying(loop)) << "and plays on when it is";

    device->Stop(loop);
    auto blip = Tone("blip", 0.05f);
    const int muted = device->Play(blip, 0.0f, false);
    EXPECT_EQ(sdlDevice->Rest(t += rest), rest);
    EXPECT_LT(sdlDevice->Rest(t += rest), 0.0);
    // Real time this time, not `t`: the blip lasts 0.05 s, and 100 ms is enough for it to be over
    // although the device is closed.
    SDL_Delay(100);
    EXPECT_FALSE(device->IsPlaying(muted)) << "a sound kept while closed ends when its time is up";
    EXPECT_FALSE(device->IsPlaying(loop));
    // Ending a pause of everything must not open the device by itself: the loop is stopped and the
    // blip has ended.
    device->PauseAll(true);
    device->PauseAll(false);
    EXPECT_FALSE(sdlDevice->isOpen()) << "nothing to hear";

    const int again = device->Play(music, 1.0f, false);
    EXPECT_NE(again, 0);
    EXPECT_TRUE(sdlDevice->isOpen());
    EXPECT_TRUE(device->IsPlaying(again));
    EXPECT_EQ(sdlDevice->Rest(t += 2 * rest), rest) << "a new sound starts the wait afresh";
}

// What the device sends out, through SDL's disk driver: the voices added at their volumes as SDL mixes them,
// and silence once a sound is over.
class SdlMixTest : public testing_support::SdlTestWorld {};

TEST_F(SdlMixTest, TheVoicesAreAddedAtTheirVolumesAndASoundEnds) {
    const std::string file = (shots / "sound.raw").string();
    // SDL picks its driver from the environment when sound starts, so the variables are needed
    // only around Open. They are removed at once so that later tests do not write to this file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    std::unique_ptr<engine::SdlAudioDevice> device = engine::SdlAudioDevice::Open(error);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    if (!device) GTEST_SKIP() << "no disk sound driver: " << error;
    if (device->frequency() != 44100 || device->outputChannels() != 2) GTEST_SKIP() << "another format";
    // Half of full scale at the device's own rate: 16384 in 16 bits (SDL's conversion may give 16383 for a
    // few), with nothing for a resampler to change.
    auto half = [](float seconds) {
        // A constant level instead of a wave, so that each mix of voices comes out as one long run
        // of equal values that can be measured.
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "half";
        clip->sampleRate = 44100;
        clip->samples.assign(static_cast<size_t>(seconds * 44100), 0.5f);
        return clip;
    };
    auto longer = half(0.3f);
    auto shorter = half(0.1f);
    // Started together: the device holds everything while all is paused.
    device->PauseAll(true);
    device->Play(longer, 0.5f, false);
    device->Play(shorter, 0.25f, false);
    device->Play(shorter, 1.0f, false);
    device->PauseAll(false);
    // Twice the 0.3 s of the longer sound, so both have ended and some silence is written before
    // the device is closed.
    SDL_Delay(600);
    // Closes the device and with it the file, so that the samples are all there when it is read.
    device.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> out;
    for (int16_t v; in.read(reinterpret_cast<char*>(&v), sizeof v);)
        out.push_back(v);
    // Each run of values within a few of each other in the output, as (its first value, count).
    std::vector<std::pair<int, size_t>> runs;
    // Each value is compared with the first of its run, not with the one before it, so a slow
    // drift cannot stretch a run without end.
    for (int16_t v : out)
        if (runs.empty() || std::abs(runs.back().first - v) > 3)
            runs.push_back({v, 1});
        else
            ++runs.back().second;
    // Drops the silence before and after. Runs on either side of a dropped one are not joined, so
    // a gap within a sound would show as an extra run.
    std::erase_if(runs, [](const auto& r) { return r.first == 0; });
    ASSERT_GE(runs.size(), 2u) << out.size() << " values written";
    // 16384 at volumes 0.5, 0.25 and 1 gives 8192 + 4096 + 16384 = 28672, below the 16-bit limit
    // of 32767, so nothing is clipped.
    EXPECT_NEAR(runs[0].first, 8192 + 4096 + 16384, 2) << "the three at their volumes";
    // Each frame is two values, one a channel: 0.1 s is 4410 frames or 8820 values. The longer
    // sound then has 0.2 s left alone, 17640 values.
    EXPECT_NEAR(static_cast<double>(runs[0].second), 0.1 * 44100 * 2, 4);
    EXPECT_NEAR(runs[1].first, 8192, 1) << "the longer sound alone, at half volume";
    EXPECT_NEAR(static_cast<double>(runs[1].second), 0.2 * 44100 * 2, 4);
    EXPECT_EQ(runs.size(), 2u) << "then silence";
}

TEST_F(SdlAudioTest, TheDeviceGoesWithTheBackend) {
    // The backend owns the device, so the fixture's `device` pointer is dead from here on; only
    // the global lookup may be asked.
    backend.reset();
    EXPECT_EQ(engine::Audio::device(), nullptr);
}

}  // namespace
