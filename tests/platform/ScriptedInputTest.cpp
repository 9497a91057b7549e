/*
 * Checks how a text script of frame-numbered tokens turns into keys, wheel turns, touches and
 * button clicks. Parse takes the script once and reports a bad token through its error string;
 * Apply then plays the tokens of the frame it is given, and the results are read from Input's
 * static state, a click counter or missedTaps. Where a test reads Input over several frames,
 * Input::EndFrame must come between one Apply and the next, since it ends the frame's key presses,
 * wheel turn and lifted touch.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/headless/ScriptedInput.h"
#include "support/TestWorld.h"

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;

class ScriptedInputTest : public testing_support::TestWorld {};

TEST_F(ScriptedInputTest, BadTokensAreNamed) {
    // One token per script, so the whole string can be looked for in the error. Frame 0 and
    // negative frames are refused, and 100000001 is one past the highest frame accepted.
    // 2147483647 is the largest 32-bit int, where adding a swipe's four further frames would
    // overflow, and 99999999999 does not fit such an int at all.
    const char* bad[] = {
        "W",         "0:W",        "x:W",  "3:Q",         "3:SWIPE_X",          "3:TAP:",       "3:UPP",
        "3:WHEEL_X", "3:WHEEL_U:", "-2:A", "100000001:W", "2147483647:SWIPE_U", "99999999999:W"};
    for (const char* script : bad) {
        ScriptedInput in;
        std::string error;
        EXPECT_FALSE(in.Parse(script, error)) << script;
        EXPECT_NE(error.find(script), std::string::npos) << error;
    }
}

TEST_F(ScriptedInputTest, TheLastFrameATokenMayNameIsAccepted) {
    ScriptedInput in;
    std::string error;
    EXPECT_TRUE(in.Parse("100000000:SWIPE_U", error)) << error;
    // lastFrame counts the end of the gesture and not the number in the token, so a run that goes
    // on to that frame also sees the touch lift.
    EXPECT_EQ(in.lastFrame(), 100000004) << "the swipe's touch lifts four frames later";
}

TEST_F(ScriptedInputTest, EveryKeyTokenPressesItsKey) {
    const struct {
        const char* token;
        KeyCode key;
    } keys[] = {{"W", KeyCode::W},       {"A", KeyCode::A},         {"S", KeyCode::S},
                {"D", KeyCode::D},       {"UP", KeyCode::Up},       {"DOWN", KeyCode::Down},
                {"LEFT", KeyCode::Left}, {"RIGHT", KeyCode::Right}, {"ENTER", KeyCode::Return},
                {"ESC", KeyCode::Escape}};
    for (const auto& k : keys) {
        ScriptedInput in;
        std::string error;
        ASSERT_TRUE(in.Parse(std::string("1:") + k.token, error)) << error;
        in.Apply(1, scene());
        EXPECT_TRUE(Input::GetKeyDown(k.key)) << k.token;
        // The script is new on each pass but Input is shared, so the frame is closed here to keep
        // one key's press out of the next check.
        Input::EndFrame();
    }
}

// A notch of the wheel turns over the middle of the screen, or of the object named; a name that is not there
// turns nothing and is reported with the missed taps.
TEST_F(ScriptedInputTest, AWheelTurnsOneNotchWhereTheScriptSays) {
    engine::Screen::SetSize(400, 800);
    engine::GameObject* list = scene().CreateUI("List");
    list->sizeDelta({100, 60});
    list->localPosition({50, 100, 0});
    ScriptedInput in;
    std::string error;
    ASSERT_TRUE(in.Parse("1:WHEEL_U 2:WHEEL_D:List 2:WHEEL_D:List 3:WHEEL_D:Gone", error)) << error;
    in.Apply(1, scene());
    EXPECT_EQ(Input::wheel(), (engine::Vec2{0, 1}));
    EXPECT_EQ(Input::pointerPosition(), (engine::Vec2{200, 400}));
    Input::EndFrame();
    EXPECT_EQ(Input::wheel(), (engine::Vec2{})) << "a turn lasts its frame";
    in.Apply(2, scene());
    EXPECT_EQ(Input::wheel(), (engine::Vec2{0, -2})) << "two notches on one frame add up";
    EXPECT_EQ(Input::pointerPosition(), (engine::Vec2{50, 100}));
    Input::EndFrame();
    in.Apply(3, scene());
    EXPECT_EQ(Input::wheel(), (engine::Vec2{}));
    EXPECT_EQ(in.missedTaps(), (std::vector<std::string>{"Gone"}));
}

TEST_F(ScriptedInputTest, KeysActOnTheirFrameOnly) {
    ScriptedInput in;
    std::string error;
    // A space or a line break separates tokens, and two tokens may share a frame.
    ASSERT_TRUE(in.Parse("2:W 2:D\n4:ESC", error)) << error;
    in.Apply(1, scene());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    Input::EndFrame();
    in.Apply(2, scene());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    Input::EndFrame();
    in.Apply(3, scene());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(in.lastFrame(), 4);
}

TEST_F(ScriptedInputTest, ASwipeIsATouchThatMovesThenLifts) {
    ScriptedInput in;
    std::string error;
    ASSERT_TRUE(in.Parse("1:SWIPE_L", error));
    const float cm = Input::pixelsPerCentimetre();
    in.Apply(1, scene());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    float startX = Input::GetTouch(0).position.x;
    Input::EndFrame();
    // Three moves of 1.25 cm to the left make 3.75 cm; the lift on frame 5 adds nothing to that.
    for (int f = 2; f <= 4; ++f) {
        in.Apply(f, scene());
        EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
        EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, -1.25f * cm);
        Input::EndFrame();
    }
    in.Apply(5, scene());
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(startX - Input::GetTouch(0).position.x, 3.75f * cm);
    Input::EndFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptedInputTest, TapsClickButtonsByNameAsAFingerWouldAndReportMisses) {
    engine::GameObject* go = scene().CreateUI("BtnPause");
    go->sizeDelta({100, 60});
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = engine::Ref<engine::Image>(go->AddComponent<engine::Image>());
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    ScriptedInput in;
    std::string error;
    ASSERT_TRUE(in.Parse("1:TAP:BtnPause 2:TAP:Nothing 3:TAP:BtnPause 4:TAP:BtnPause 5:TAP:BtnPause", error));
    // Taps click inside Apply: no frame of the scene is run in this test, yet the clicks are
    // counted.
    in.Apply(1, scene());
    in.Apply(2, scene());
    button->interactable = false;
    in.Apply(3, scene());
    button->interactable = true;
    // A piece drawn over the whole button (a full-screen ad's card) takes every finger on it.
    engine::GameObject* cover = scene().CreateUI("Cover");
    cover->sizeDelta({300, 300});
    cover->AddComponent<engine::Image>();
    in.Apply(4, scene());
    // One that leaves a strip of it free does not.
    cover->sizeDelta({300, 30});
    in.Apply(5, scene());
    // Frames 1 and 5 click. Frame 2 names nothing in the scene, frame 3 finds the button not
    // interactable and frame 4 finds it covered; these three are listed as missed in script order,
    // a repeated name kept twice.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(in.missedTaps(), (std::vector<std::string>{"Nothing", "BtnPause", "BtnPause"}));
}
