/*
 * Checks the named shake presets of CameraCtrl and the shakes they start. CameraCtrl::Shake looks
 * a preset up by name, CameraShake runs it frame by frame, and the result lands in the offsets and
 * rotation of Camera, where the tests read it. Lengths are counted in frames, so the numbers below
 * hang on the speed given in Preset and on the step of a test frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/flow/CameraCtrl.h"
#include "platform/Camera.h"
#include "platform/CameraShake.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vec3;

namespace {
// With the default of four swings of 5 frames a shake lasts 20 frames; the waiting times in the
// tests are built on that.
CameraCtrl::ShakeParams Preset(const std::string& name, int swings = 4) {
    CameraCtrl::ShakeParams p;
    p.name = name;
    p.numberOfShakes = swings;
    p.shakeAmount = {10, 10, 0};
    p.rotationAmount = {0, 0, 4};
    p.distance = 1.0f;
    p.speed = 12.0f;  // a swing of 5 frames
    p.decay = 0.5f;
    p.guiShakeModifier = 0.0f;
    return p;
}
}  // namespace

// A camera with its shake and control, presets set in the scene.
class CameraCtrlTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The presets are filled in while the object is being built, so that they are there when
        // the control registers them.
        GameObject* go = scene().Create("Camera", nullptr, [](GameObject& c) {
            c.AddComponent<engine::Camera>();
            c.AddComponent<engine::CameraShake>();
            auto* ctrl = c.AddComponent<CameraCtrl>();
            ctrl->shakes = {Preset("BrickBreak"), Preset("Big", 6)};
        });
        cam = go->GetComponent<engine::Camera>();
        shake = go->GetComponent<engine::CameraShake>();
        Frames(1);
    }
    engine::Camera* cam = nullptr;
    engine::CameraShake* shake = nullptr;
};

TEST_F(CameraCtrlTest, PresetsAreRegisteredBeforeTheFirstFrameAndTheFirstOfANameIsKept) {
    ASSERT_NE(CameraCtrl::GetShake("BrickBreak"), nullptr);
    EXPECT_EQ(CameraCtrl::GetShake("Big")->numberOfShakes, 6);
    CameraCtrl::AddShake(Preset("Big", 9));
    EXPECT_EQ(CameraCtrl::GetShake("Big")->numberOfShakes, 6);
    EXPECT_EQ(Warnings("already this share : Big"), 1);
    EXPECT_EQ(CameraCtrl::GetShake("Nope"), nullptr);
    EXPECT_EQ(Warnings("not found shake : Nope"), 1);
    EXPECT_EQ(CameraCtrl::ShakeParams{}.name, "shackName");

    // The presets belong to the class and not to one camera, so they stay until Destroy empties
    // the table.
    CameraCtrl::Destroy();
    EXPECT_TRUE(CameraCtrl::dictShakes().empty());
}

TEST_F(CameraCtrlTest, AShakeSwingsTheCameraWeakerAndWeakerThenRestsAndCallsBack) {
    int done = 0;
    CameraCtrl::Shake("BrickBreak", [&] { ++done; });
    std::vector<float> peaks(4, 0.0f);
    bool crossed = false;
    float lastX = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        const float x = cam->shakeOffset.x;
        // A negative product means the two values lie on opposite sides. Frames at exactly 0 are
        // not kept in lastX, or a pass through the middle would hide the change of side.
        if (lastX * x < 0.0f) crossed = true;
        if (x != 0.0f) lastX = x;
        // Sorts the frames by swing: frames 0 to 4 go to peaks[0], and frame 12 goes to peaks[2].
        const int swing = std::min(3, frame / 5);
        peaks[static_cast<size_t>(swing)] =
            std::max(peaks[static_cast<size_t>(swing)], Vec3{x, cam->shakeOffset.y, 0}.Length());
        EXPECT_LE(std::fabs(x), 10.0f);
        EXPECT_LE(std::fabs(cam->shakeRotation), 4.0f);
        EXPECT_EQ(cam->guiShakeOffset, Vec3{}) << "this preset leaves the interface still";
    }
    EXPECT_TRUE(crossed) << "swings go to both sides";
    // The lower bound keeps the next comparison from passing on a camera that hardly moved. With a
    // first peak of 8, the third has to stay below 4.8.
    EXPECT_GT(peaks[0], 4.0f);
    EXPECT_LT(peaks[2], peaks[0] * 0.6f) << "each swing weaker than the one before";
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cam->shakeOffset, Vec3{});
    EXPECT_EQ(cam->shakeRotation, 0.0f);
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(CameraCtrlTest, AShakeFollowsTheGamesTimeUnlessToldOtherwise) {
    engine::Time::timeScale(0.0f);
    CameraCtrl::ShakeParams realTime = Preset("RealTime", 2);
    realTime.multiplyByTimeScale = false;
    realTime.guiShakeModifier = 0.5f;
    CameraCtrl::AddShake(realTime);
    int scaledDone = 0;
    int realDone = 0;
    CameraCtrl::Shake("BrickBreak", [&] { ++scaledDone; });
    // Longer than the 20 frames the shake would need if time were running.
    Frames(30);
    EXPECT_EQ(scaledDone, 0) << "frozen with the game";
    CameraCtrl::Shake("RealTime", [&] { ++realDone; });
    Frames(3);
    EXPECT_NE(cam->guiShakeOffset, Vec3{}) << "half of this one reaches the interface";
    // Together with the 3 frames above this makes 13, past the 10 frames of two swings.
    Frames(10);
    EXPECT_EQ(realDone, 1);
    engine::Time::timeScale(1.0f);
    // The frozen shake has not advanced, so it still needs its full 20 frames.
    Frames(25);
    EXPECT_EQ(scaledDone, 1);
}

TEST_F(CameraCtrlTest, AnUnknownPresetShakesNothingAndAShakeWithNoSwingEndsAtOnce) {
    int done = 0;
    CameraCtrl::Shake("Nope", [&] { ++done; });
    Frames(1);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(done, 0);
    CameraCtrl::AddShake(Preset("None", 0));
    CameraCtrl::Shake("None", [&] { ++done; });
    // The callback has run inside Shake itself, before any frame, so a caller must have its state
    // ready before starting a shake.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(CameraCtrlTest, ShakesAddUpAndASwitchedOffCameraRests) {
    CameraCtrl::Shake("Big");
    CameraCtrl::Shake("Big");
    EXPECT_EQ(shake->shakeCount(), 2);
    Frames(2);
    int done = 0;
    CameraCtrl::Shake("BrickBreak", [&] { ++done; });
    // Switching off ends the three running shakes at once and calls back during this call; code
    // that waits for the end of a shake is not left waiting.
    shake->enabled(false);
    EXPECT_EQ(done, 1) << "a shake cut short still ends";
    EXPECT_EQ(cam->shakeOffset, Vec3{});
    EXPECT_FALSE(shake->isShaking());
}
