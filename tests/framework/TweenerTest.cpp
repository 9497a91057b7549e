/*
 * Steps tweens with chosen frame times and checks their factor, direction, applied value and
 * finish reports. A tween's factor moves between 0 and 1 by amountPerDelta for each second; it is
 * eased, passed through animationCurve if that has keys, and used to blend from one value to
 * another. Begin reuses or adds a tween of group 0, takes the object's present value as the start
 * and restarts it. Sample applies a given factor directly, so many value checks need no frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/QxTime.h"
#include "framework/QxTweener.h"
#include "framework/TweenFOV.h"
#include "framework/TweenPosition.h"
#include "framework/TweenRotation.h"
#include "framework/TweenScale.h"
#include "framework/TweenTransform.h"
#include "framework/TweenVolume.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Messages.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vec3;
using QxTool::QxTweener;
using QxTool::TweenScale;
using Method = QxTool::QxTweener::Method;
using Style = QxTool::QxTweener::Style;

namespace {
// Records the messages its object receives.
class Receiver : public engine::Component, public engine::MessageReceiver {
  public:
    // Both lists grow together, so names[i] and args[i] describe the same message.
    std::vector<std::string> names;
    std::vector<engine::Object*> args;
    void OnMessage(const std::string& name, engine::Object* arg) override {
        names.push_back(name);
        args.push_back(arg);
    }
};
}  // namespace

class TweenerTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Asked for before any tween is made, so the framework clock is there from the first
        // frame. A test that calls ResetAll has to do this again.
        QxTool::QxTime::mInst();
    }
    // One frame of `seconds` (unscaled).
    void Frame(float seconds) {
        // The time comes first because the components read it while the scene runs; the input of
        // the frame is closed last.
        engine::Time::BeginFrame(seconds);
        scene().RunFrame();
        engine::Input::EndFrame();
    }
    // A scale tween from 1 to 3 on a new object, ready to run from the next frame.
    TweenScale* ScaleTween(float duration, float delay = 0.0f) {
        GameObject* go = scene().Create("tweened");
        // A new object has scale 1, which Begin takes as the start. Setting the delay afterwards
        // is early enough, since the tween takes its first step in the next frame.
        auto* tw = TweenScale::Begin(*go, duration, Vec3{3, 3, 3});
        tw->delay = delay;
        return tw;
    }
};

TEST_F(TweenerTest, EasingMethods) {
    struct Case {
        Method method;
        bool steeper;
        float in;
        float out;
    };
    // Inputs below 0 and above 1 are clamped. EaseIn at 0.5 is 1 - sin(45 degrees) = 0.29289, and
    // steeper squares it to 0.08579; EaseOut mirrors both. EaseInOut at 0.25 is 0.25 - 1 / (2 pi)
    // = 0.09085, steeper is twice its square, 0.01651, and at 0.75 the mirror 0.98349. The bounce
    // values at 0.5 mirror each other too: 0.23438 = 1 - 0.76563, rounded.
    const Case cases[] = {
        {Method::Linear, false, 0.3f, 0.3f},        {Method::Linear, false, -0.5f, 0.0f},
        {Method::Linear, false, 1.5f, 1.0f},        {Method::EaseIn, false, 0.5f, 0.29289f},
        {Method::EaseIn, true, 0.5f, 0.08579f},     {Method::EaseOut, false, 0.5f, 0.70711f},
        {Method::EaseOut, true, 0.5f, 0.91421f},    {Method::EaseInOut, false, 0.25f, 0.09085f},
        {Method::EaseInOut, true, 0.25f, 0.01651f}, {Method::EaseInOut, true, 0.75f, 0.98349f},
        {Method::BounceIn, false, 0.5f, 0.76563f},  {Method::BounceIn, false, 1.0f, 1.0f},
        {Method::BounceIn, false, 0.0f, 0.0f},      {Method::BounceOut, false, 0.0f, 0.0f},
        {Method::BounceOut, false, 0.5f, 0.23438f}, {Method::BounceOut, false, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(QxTweener::Ease(c.method, c.steeper, c.in), c.out, 1e-4)
            << static_cast<int>(c.method) << " steeper " << c.steeper << " at " << c.in;
}

TEST_F(TweenerTest, AOnceTweenWaitsItsDelayThenRunsItsDurationAndFinishesOnce) {
    TweenScale* tw = ScaleTween(0.5f, 1.0f);
    int finished = 0;
    tw->onFinished.Add([&] { ++finished; });
    GameObject& go = tw->gameObject();
    // 58 frames are about 0.97 s, just short of the 1 s delay.
    for (int i = 0; i < 58; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(go.localScale().x, 1.0f) << "still waiting out the delay";
    // 74 frames in all make 1.23 s, so 0.23 of the 0.5 s have run. The wide bounds only ask that
    // the tween is somewhere on its way.
    for (int i = 0; i < 16; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_GT(go.localScale().x, 1.1f);
    EXPECT_LT(go.localScale().x, 2.9f);
    EXPECT_TRUE(tw->enabled());
    // 94 frames are about 1.57 s, past the 1.5 s of delay and duration together.
    for (int i = 0; i < 20; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(go.localScale().x, 3.0f);
    EXPECT_FALSE(tw->enabled());
    EXPECT_EQ(finished, 1);
    for (int i = 0; i < 30; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, TheFrameworkClockKeepsTweensRunningWhilePlayIsFrozen) {
    TweenScale* running = ScaleTween(0.5f);
    TweenScale* scaled = ScaleTween(0.5f);
    // The three tweens have the same length and differ only in their clock; the first keeps the
    // default, which ignores the time scale.
    scaled->ignoreTimeScale = false;
    TweenScale* fixed = ScaleTween(0.5f);
    fixed->useFixedUpdate = true;
    engine::Time::timeScale(0.0f);
    // 40 frames are 0.67 s of real time, enough for a 0.5 s tween to finish if its clock runs.
    for (int i = 0; i < 40; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(running->gameObject().localScale().x, 3.0f);
    EXPECT_FLOAT_EQ(scaled->gameObject().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fixed->gameObject().localScale().x, 1.0f) << "the fixed step follows the scaled time";
}

TEST_F(TweenerTest, LoopAndPingPongWrapTheFactor) {
    struct Case {
        Style style;
        float factor;
        bool forward;
        float expect;
        QxTool::Direction after;
    };
    // One step is 0.3. PingPong reflects and turns round: 0.9 + 0.3 = 1.2 becomes 0.8, and 0.1 -
    // 0.3 = -0.2 becomes 0.2. Loop keeps its direction and wraps: 1.2 becomes 0.2, and -0.2
    // becomes 0.8. Once gets to 0.8 without reaching an end.
    const Case cases[] = {
        {Style::PingPong, 0.9f, true, 0.8f, QxTool::Direction::Reverse},
        {Style::PingPong, 0.1f, false, 0.2f, QxTool::Direction::Forward},
        {Style::Loop, 0.9f, true, 0.2f, QxTool::Direction::Forward},
        {Style::Loop, 0.1f, false, 0.8f, QxTool::Direction::Reverse},
        {Style::Once, 0.5f, true, 0.8f, QxTool::Direction::Forward},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        QxTool::QxTime::mInst();
        TweenScale* tw = ScaleTween(1.0f);
        tw->style = c.style;
        Frame(0.0f);  // the first step takes the start time
        tw->tweenFactor(c.factor);
        if (!c.forward) tw->PlayReverse();
        // With a duration of 1 s the factor moves by exactly the frame time.
        Frame(0.3f);
        EXPECT_NEAR(tw->tweenFactor(), c.expect, 1e-5) << static_cast<int>(c.style) << " from " << c.factor;
        EXPECT_EQ(tw->direction(), c.after) << static_cast<int>(c.style) << " from " << c.factor;
        EXPECT_TRUE(tw->enabled());
    }
}

TEST_F(TweenerTest, PlayingInReverseRunsBackAndFinishes) {
    TweenScale* tw = ScaleTween(0.25f);
    // 20 frames are 0.33 s, so the 0.25 s tween has finished and switched itself off, leaving the
    // factor at 1 to run back from.
    for (int i = 0; i < 20; ++i)
        Frame(1.0f / 60.0f);
    ASSERT_FALSE(tw->enabled());
    int finished = 0;
    // Added after the forward run, so it counts the reverse finish alone.
    tw->onFinished.Add([&] { ++finished; });
    tw->PlayReverse();
    EXPECT_TRUE(tw->enabled());
    EXPECT_EQ(tw->direction(), QxTool::Direction::Reverse);
    for (int i = 0; i < 20; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(tw->gameObject().localScale().x, 1.0f);
    EXPECT_EQ(finished, 1);

    tw->ResetToBeginning();
    EXPECT_FLOAT_EQ(tw->tweenFactor(), 1.0f) << "a reverse tween begins at its end";
    EXPECT_FLOAT_EQ(tw->gameObject().localScale().x, 3.0f);

    tw->Toggle();
    EXPECT_EQ(tw->direction(), QxTool::Direction::Forward) << "toggling turns it round";
    EXPECT_TRUE(tw->enabled());
    tw->tweenFactor(0.0f);
    tw->PlayReverse();
    tw->Toggle();
    EXPECT_EQ(tw->direction(), QxTool::Direction::Forward) << "at the start there is only one way to go";
}

TEST_F(TweenerTest, AmountPerDeltaFollowsTheDurationKeepingItsDirection) {
    TweenScale* tw = ScaleTween(0.5f);
    // The rate is 1 / duration, with the sign giving the direction: 1 / 0.5 = 2 forwards, and 1 /
    // 0.25 = 4 becomes -4 in reverse. A changed duration shows at the next read.
    EXPECT_FLOAT_EQ(tw->amountPerDelta(), 2.0f);
    tw->PlayReverse();
    tw->duration = 0.25f;
    EXPECT_FLOAT_EQ(tw->amountPerDelta(), -4.0f);
    tw->duration = 0.0f;
    // A duration of zero cannot be divided by, so a fixed 1000 stands in for it, positive even
    // though the tween was in reverse.
    EXPECT_FLOAT_EQ(tw->amountPerDelta(), 1000.0f);
}

TEST_F(TweenerTest, BeginTakesTheTweenerOfGroupZeroOrAddsOne) {
    GameObject* go = scene().Create("g");
    auto* grouped = go->AddComponent<TweenScale>();
    // Any group but 0 makes Begin pass this tween over and add one of its own.
    grouped->tweenGroup = 2;
    TweenScale* begun = TweenScale::Begin(*go, 1.0f, Vec3{2, 2, 2});
    EXPECT_NE(begun, grouped);
    std::vector<TweenScale*> all;
    go->GetComponents(all);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(TweenScale::Begin(*go, 1.0f, Vec3{2, 2, 2}), begun) << "the group-0 tweener is reused";

    // Listener, style and enabled flag are all moved away from their starting state, so that the
    // reset done by Begin can be seen.
    begun->onFinished.Add([] {});
    begun->style = Style::PingPong;
    begun->enabled(false);
    TweenScale::Begin(*go, 0.5f, Vec3{4, 4, 4});
    EXPECT_TRUE(begun->onFinished.Empty());
    EXPECT_EQ(begun->style, Style::Once);
    EXPECT_TRUE(begun->enabled());
    EXPECT_FLOAT_EQ(begun->amountPerDelta(), 2.0f);
}

TEST_F(TweenerTest, BeginWithNoDurationAppliesTheEndAtOnce) {
    GameObject* go = scene().Create("g");
    go->localPosition({1, 2, 0});
    auto* tw = QxTool::TweenPosition::Begin(*go, 0.0f, Vec3{10, 20, 0});
    EXPECT_EQ(go->localPosition(), (Vec3{10, 20, 0}));
    EXPECT_FALSE(tw->enabled());
    // The old position must be read before the end value is applied, or both ends would be the
    // same.
    EXPECT_EQ(tw->from, (Vec3{1, 2, 0})) << "from is the value before";
}

TEST_F(TweenerTest, FinishIsReportedToCallbacksAndTheReceiverWithTheTweenerAsCurrent) {
    TweenScale* tw = ScaleTween(0.1f);
    GameObject* receiverGo = scene().Create("receiver");
    auto* receiver = receiverGo->AddComponent<Receiver>();
    // The receiver is told by a named message with the tweener as its argument, besides the
    // callbacks in onFinished.
    tw->eventReceiver = engine::Ref<GameObject>(receiverGo);
    tw->callWhenFinished = "OnScaled";
    QxTweener* seen = nullptr;
    // current is set only while the report is running, so it has to be caught inside the callback;
    // afterwards it is null again.
    tw->onFinished.Add([&] { seen = QxTweener::current; });
    for (int i = 0; i < 10; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_EQ(seen, tw);
    EXPECT_EQ(QxTweener::current, nullptr);
    ASSERT_EQ(receiver->names.size(), 1u);
    EXPECT_EQ(receiver->names[0], "OnScaled");
    EXPECT_EQ(receiver->args[0], tw);
}

TEST_F(TweenerTest, AFinishFromWithinItsOwnFinishIsNotReportedAgain) {
    TweenScale* tw = ScaleTween(0.1f);
    int finished = 0;
    tw->onFinished.Add([&] {
        ++finished;
        // Restarting with no duration ends at once, inside this very report.
        tw->duration = 0.0f;
        // This leads straight back into the finish. If that were reported again, the callback
        // would keep calling itself without end.
        tw->Play(true);
    });
    for (int i = 0; i < 10; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->enabled());
}

TEST_F(TweenerTest, TheCurveShapesTheEasedFactor) {
    TweenScale* tw = ScaleTween(1.0f);
    // With flat tangents at both keys the curve is 3t^2 - 2t^3, which at 0.25 gives 0.1875 -
    // 0.03125 = 0.15625. The scale is that share of the way from 1 to 3.
    tw->animationCurve = engine::AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    tw->Sample(0.25f, false);
    EXPECT_NEAR(tw->gameObject().localScale().x, 1.0f + 2.0f * 0.15625f, 1e-5);
    tw->animationCurve = engine::AnimationCurve();
    tw->Sample(0.25f, false);
    EXPECT_NEAR(tw->gameObject().localScale().x, 1.5f, 1e-5) << "no keys: no curve";
}

TEST_F(TweenerTest, KindsApplyTheirValue) {
    GameObject* parent = scene().Create("parent");
    parent->localPosition({100, 0, 0});
    GameObject* go = scene().Create("go", parent);

    auto* local = QxTool::TweenPosition::Begin(*go, 1.0f, Vec3{10, 0, 0});
    local->Sample(0.5f, false);
    EXPECT_EQ(go->localPosition(), (Vec3{5, 0, 0}));
    // The same tween is reused and switched to world space. Its start is the parent's 100 plus the
    // local 5 reached above, and half way from 105 to 300 is 202.5.
    auto* world = QxTool::TweenPosition::Begin(*go, 1.0f, Vec3{300, 0, 0}, true);
    EXPECT_EQ(world, local);
    EXPECT_EQ(world->from, (Vec3{105, 0, 0}));
    world->Sample(0.5f, false);
    EXPECT_EQ(go->position(), (Vec3{202.5f, 0, 0}));

    // From 350 to 10 the plain blend of the numbers passes through 180, while the shorter way is
    // 20 degrees through 0.
    go->localRotation(350.0f);
    auto* rot = QxTool::TweenRotation::Begin(*go, 1.0f, Vec3{0, 0, 10});
    rot->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(go->localRotation(), 180.0f) << "angle by angle";
    rot->quaternionLerp = true;
    rot->Sample(0.5f, false);
    // Adding a full turn and taking the remainder makes 0 and 360 count as the same angle.
    EXPECT_NEAR(std::fmod(go->localRotation() + 360.0f, 360.0f), 0.0f, 1e-4) << "the shorter way";

    auto* cam = go->AddComponent<engine::Camera>();
    auto* fov = QxTool::TweenFOV::Begin(*go, 1.0f, 30.0f);
    fov->Sample(0.5f, false);
    // Half way to 30 is 45, so the start was the camera's initial value of 60.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 45.0f);
}

TEST_F(TweenerTest, AVolumeFadedToNothingLeavesItsSourceSwitchedOff) {
    GameObject* go = scene().Create("music");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->volume = 0.8f;
    auto* tw = QxTool::TweenVolume::Begin(*go, 0.2f, 0.0f);
    // Half way from 0.8 to 0 the source is still audible and must stay enabled; it is switched off
    // only when the volume reaches zero.
    tw->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_TRUE(source->enabled());
    for (int i = 0; i < 20; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(source->enabled());
    // With no duration the 0.5 is applied inside Begin, and an audible volume switches the source
    // on again without a frame.
    QxTool::TweenVolume::Begin(*go, 0.0f, 0.5f);
    EXPECT_TRUE(source->enabled());
}

TEST_F(TweenerTest, ATransformTweenCarriesItsObjectToAnotherAndCanParentItThere) {
    GameObject* a = scene().Create("a");
    a->localPosition({0, 0, 0});
    GameObject* b = scene().Create("b");
    b->localPosition({100, 40, 0});
    b->localScale({2, 2, 1});
    b->localRotation(90.0f);
    GameObject* go = scene().Create("go");
    go->localPosition({50, 50, 0});
    auto* tw = QxTool::TweenTransform::Begin(*go, 0.2f, a, b);
    // Half way between the two objects is (50, 20), scale 1.5 and 45 degrees. The object's own
    // place at (50, 50) plays no part, because a start is given.
    tw->Sample(0.5f, false);
    EXPECT_EQ(go->position(), (Vec3{50, 20, 0}));
    EXPECT_FLOAT_EQ(go->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(go->rotation(), 45.0f);

    // Only the target is passed this time, so the start is the place where the previous sample
    // left the object.
    tw = QxTool::TweenTransform::Begin(*go, 0.2f, b);
    tw->parentWhenFinished = true;
    tw->Sample(0.0f, false);
    EXPECT_EQ(go->position(), (Vec3{50, 20, 0})) << "without from it starts where it is";
    // 20 frames are 0.33 s, past the 0.2 s duration, so the finish has run and with it the change
    // of parent.
    for (int i = 0; i < 20; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_EQ(go->parent(), b);
    // The new parent must not shift the object: in world space it still stands where the tween
    // ended, at the target.
    EXPECT_NEAR(go->position().x, 100.0f, 1e-3);
}
