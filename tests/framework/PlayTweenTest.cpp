/*
 * Tests a component that starts a group of tweens on a target object and reports once when the
 * last of them has finished. Play chooses the tweens by group, and by children if asked, hooks a
 * handler onto each, and counts them down as they end. At zero it runs its own handlers, calls the
 * receiver and may switch the target off. The frame counts are picked to fall before, between or
 * after the tween lengths of 0.2 s and 0.4 s, which are 12 and 24 frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QxPlayTween.h"
#include "framework/QxTime.h"
#include "framework/TweenPosition.h"
#include "framework/TweenScale.h"
#include "platform/Messages.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vec3;
using QxTool::DisableCondition;
using QxTool::EnableCondition;
using QxTool::QxPlayTween;
using QxTool::TweenPosition;
using QxTool::TweenScale;

namespace {
// Records the name of each message it gets, so a test can check both what was sent and how often.
class Receiver : public engine::Component, public engine::MessageReceiver {
  public:
    std::vector<std::string> names;
    void OnMessage(const std::string& name, engine::Object*) override { names.push_back(name); }
};
}  // namespace

// A panel with a scale tween and a position tween of group 0 on itself, a tween of group 1 beside them, and
// a child with its own scale tween; a play-tween on another object drives it.
class PlayTweenTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        QxTool::QxTime::mInst();
        panel = scene().Create("Panel");
        scale = panel->AddComponent<TweenScale>();
        scale->from = {0, 0, 0};
        scale->to = {1, 1, 1};
        scale->duration = 0.2f;
        move = panel->AddComponent<TweenPosition>();
        move->from = {0, -100, 0};
        move->to = {0, 0, 0};
        move->duration = 0.4f;
        // Same type and same object as the first scale tween, so only the group number can keep it
        // out of a play.
        other = panel->AddComponent<TweenScale>();
        other->tweenGroup = 1;
        GameObject* child = scene().Create("Child", panel);
        childTween = child->AddComponent<TweenScale>();
        childTween->duration = 0.1f;
        // All tweens start disabled so that none runs in the frame below; a tween found enabled
        // later was enabled by Play.
        for (QxTool::QxTweener* t :
             {static_cast<QxTool::QxTweener*>(scale), static_cast<QxTool::QxTweener*>(move),
              static_cast<QxTool::QxTweener*>(other), static_cast<QxTool::QxTweener*>(childTween)})
            t->enabled(false);
        player = scene().Create("Player")->AddComponent<QxPlayTween>();
        player->tweenTarget = engine::Ref<GameObject>(panel);
        player->onFinished.Add([this] { ++finished; });
        Frames(1);
    }

    GameObject* panel = nullptr;
    TweenScale* scale = nullptr;
    TweenPosition* move = nullptr;
    TweenScale* other = nullptr;
    TweenScale* childTween = nullptr;
    QxPlayTween* player = nullptr;
    // Runs on through a whole test and is never reset, so later checks expect 2 after a second
    // report.
    int finished = 0;
};

TEST_F(PlayTweenTest, PlaysItsGroupAndReportsOnceWhenAllHaveFinished) {
    player->Play(true);
    EXPECT_TRUE(scale->enabled());
    EXPECT_TRUE(move->enabled());
    EXPECT_FALSE(other->enabled()) << "another group";
    EXPECT_FALSE(childTween->enabled()) << "children only when asked";
    EXPECT_EQ(player->activeCount(), 2);
    // 18 frames are 0.3 s, after the scale tween's end and before the position tween's; ten more
    // go past 0.4 s.
    Frames(18);
    EXPECT_FALSE(scale->enabled());
    EXPECT_EQ(finished, 0) << "the longer tween is still running";
    Frames(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(panel->localPosition(), (Vec3{0, 0, 0}));
    // Handlers left behind would pile up with each play and make later runs count finished tweens
    // more than once.
    EXPECT_EQ(scale->onFinished.Count(), 0u) << "the play-tween's handlers go once used";
    EXPECT_EQ(move->onFinished.Count(), 0u);

    player->resetOnPlay = true;
    player->Play(true);
    Frames(5);
    // Restarts both tweens 5 frames in. The 18 frames after it are again 0.3 s, too few for the
    // longer tween, and the abandoned first run must not add a report of its own.
    player->Play(true);
    Frames(18);
    EXPECT_EQ(finished, 1) << "playing again before the end waits for the longer tween";
    Frames(12);
    EXPECT_EQ(finished, 2) << "and reports once";
}

TEST_F(PlayTweenTest, ReverseAndResetOnPlay) {
    player->Play(true);
    Frames(30);
    // The direction combines with the argument: Play(true) on a reversed play-tween runs the
    // tweens backwards, so the panel ends at the position tween's from value.
    player->playDirection = QxTool::Direction::Reverse;
    player->Play(true);
    Frames(30);
    EXPECT_EQ(panel->localPosition(), (Vec3{0, -100, 0})) << "a reverse play-tween plays its tweens back";
    EXPECT_EQ(finished, 2);

    player->playDirection = QxTool::Direction::Forward;
    player->resetOnPlay = true;
    // Moves the tween away from its start first, otherwise the reset in Play would have nothing
    // visible to undo.
    scale->tweenFactor(0.7f);
    player->Play(true);
    EXPECT_NEAR(panel->localScale().x, 0.0f, 1e-5) << "reset to the beginning before playing";
}

TEST_F(PlayTweenTest, ChildrenAreIncludedWhenAsked) {
    player->includeChildren = true;
    player->Play(true);
    EXPECT_TRUE(childTween->enabled());
    EXPECT_EQ(player->activeCount(), 3);
}

TEST_F(PlayTweenTest, ADisabledTargetIsSwitchedOnOnlyWhenAsked) {
    panel->SetActive(false);
    // With the default setting, playing on a switched-off target does nothing: the target stays
    // off and its tweens stay disabled.
    player->Play(true);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(scale->enabled());
    player->ifDisabledOnPlay = EnableCondition::EnableThenPlay;
    player->Play(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(scale->enabled());
}

TEST_F(PlayTweenTest, TheTargetIsSwitchedOffAfterPlayingTheWayAskedFor) {
    struct Case {
        DisableCondition condition;
        bool forward;
        bool staysOn;
    };
    // Each row gives the condition, the direction played, and whether the panel is still on
    // afterwards. The panel goes off only when the direction matches the condition.
    const Case cases[] = {
        {DisableCondition::DisableAfterForward, true, false},
        {DisableCondition::DisableAfterForward, false, true},
        {DisableCondition::DisableAfterReverse, false, false},
        {DisableCondition::DisableAfterReverse, true, true},
        {DisableCondition::DoNotDisable, true, true},
    };
    // Makes each case run its full length. The second and third cases both play backwards, and
    // without a reset the third would begin where it should end.
    player->resetOnPlay = true;
    for (const Case& c : cases) {
        // A previous case may have left the panel switched off.
        panel->SetActive(true);
        player->disableWhenFinished = c.condition;
        player->Play(c.forward);
        // 10 frames are before either tween ends; 25 more make about 0.58 s, past both.
        Frames(10);
        EXPECT_TRUE(panel->activeSelf()) << "not while a tween runs";
        Frames(25);
        EXPECT_EQ(panel->activeSelf(), c.staysOn)
            << static_cast<int>(c.condition) << (c.forward ? " forward" : " reverse");
    }
}

TEST_F(PlayTweenTest, ATargetWithoutTweensIsSwitchedOffAtOnceWhenItShouldEndOff) {
    GameObject* bare = scene().Create("Bare");
    player->tweenTarget = engine::Ref<GameObject>(bare);
    player->disableWhenFinished = DisableCondition::DisableAfterForward;
    // With no tweens there is no end to wait for, so the switch-off must happen within this call.
    player->Play(true);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(PlayTweenTest, AReceiverSetInTheSceneIsDroppedOneSetLaterIsCalledOnce) {
    GameObject* receiverGo = scene().Create("Receiver");
    auto* receiver = receiverGo->AddComponent<Receiver>();
    GameObject* second = scene().Create("Second", nullptr, [receiverGo](GameObject& go) {
        auto* p = go.AddComponent<QxPlayTween>();
        // Set in the builder, so the receiver is there when the component is created and is
        // cleared then. The one assigned further down, after creation, is kept until it has been
        // called.
        p->eventReceiver = engine::Ref<GameObject>(receiverGo);
        p->callWhenFinished = "OnShown";
    });
    auto* fromScene = second->GetComponent<QxPlayTween>();
    EXPECT_FALSE(fromScene->eventReceiver) << "cleared when the play-tween is created";

    player->eventReceiver = engine::Ref<GameObject>(receiverGo);
    player->callWhenFinished = "OnShown";
    player->Play(true);
    Frames(30);
    ASSERT_EQ(receiver->names.size(), 1u);
    EXPECT_EQ(receiver->names[0], "OnShown");
    EXPECT_FALSE(player->eventReceiver);
    // A second run that finishes normally, showing that the receiver was let go after its first
    // call.
    player->Play(false);
    Frames(30);
    EXPECT_EQ(receiver->names.size(), 1u);
    // The static pointer must not outlast the callbacks it is set for.
    EXPECT_EQ(QxPlayTween::current, nullptr);
}

TEST_F(PlayTweenTest, TweensThatEndAtOnceDoNotReportTheGroupEarly) {
    // A tween of no length can end while the group is still being started. The group must count
    // the other tween before it decides that everything is done.
    scale->duration = 0.0f;
    player->Play(true);
    EXPECT_EQ(finished, 0) << "the position tween has not run yet";
    Frames(30);
    EXPECT_EQ(finished, 1);
}
