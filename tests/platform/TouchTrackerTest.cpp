/*
 * Feeds raw pointer events to a touch tracker and checks the touches that Input shows from frame
 * to frame. Push only queues an event; Pump applies the queue under the current frame number, and
 * Frames(1) lets the game see the result. Events that would hide an unseen phase stay queued for a
 * later Pump.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/TouchTracker.h"
#include "support/TestWorld.h"

using engine::Input;
using engine::TouchPhase;
using engine::TouchTracker;
using Kind = engine::TouchTracker::Kind;

namespace {

class TouchTrackerTest : public testing_support::TestWorld {
  protected:
    // The backend's part of a frame (hand over the touches), then the game's frame.
    void Pump() { tracker.Apply(engine::Time::frameCount()); }
    // Here i is a place in the touch list, not a fingerId; the two differ once a finger has
    // lifted.
    TouchPhase Phase(int i = 0) { return Input::GetTouch(i).phase; }

    TouchTracker tracker;
};

TEST_F(TouchTrackerTest, AQuickTapBetweenTwoFramesStillBeginsAndEnds) {
    tracker.Push(Kind::Down, 7, {10, 20});
    tracker.Push(Kind::Move, 7, {12, 20});
    tracker.Push(Kind::Up, 7, {14, 20});
    Pump();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{10, 20}))
        << "the press is where the finger came down";
    // The frame count has not advanced, so the Move and the Up go on waiting.
    Pump();
    EXPECT_EQ(Phase(), TouchPhase::Began) << "a second pump before any frame keeps the press for the frame";
    Frames(1);

    Pump();
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    // Measured from the position the last frame saw: 12 - 10 = 2 across.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{2, 0}));
    Frames(1);
    Pump();
    EXPECT_EQ(Phase(), TouchPhase::Ended) << "the lift waited for a frame to see the movement";
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{14, 20}));
    // The lift brings movement of its own, 14 - 12 = 2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{2, 0}));
    Frames(1);
    Pump();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(tracker.waiting(), 0u);
}

TEST_F(TouchTrackerTest, ADragMovesThenRestsThenLifts) {
    tracker.Push(Kind::Down, 1, {100, 100});
    Pump();
    Frames(1);
    tracker.Push(Kind::Move, 1, {110, 95});
    tracker.Push(Kind::Move, 1, {130, 90});
    Pump();
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{30, -10})) << "movement piles up until a frame";
    Frames(1);
    Pump();
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{0, 0}));
    tracker.Push(Kind::Up, 1, {130, 90});
    Pump();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    // Pushed before the frame that sees the lift has run, yet they must neither revive pointer 1
    // nor start a new touch.
    tracker.Push(Kind::Move, 1, {1, 1});
    tracker.Push(Kind::Up, 1, {1, 1});
    Frames(1);
    Pump();
    EXPECT_EQ(Input::touchCount(), 0) << "events of a lifted pointer are dropped";
}

TEST_F(TouchTrackerTest, FingersTakeTheLowestFreeIdAndEndTogetherWhenCancelled) {
    tracker.Push(Kind::Down, 50, {1, 1});
    tracker.Push(Kind::Down, 60, {2, 2});
    Pump();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Frames(1);
    tracker.Push(Kind::Up, 50, {1, 1});
    Pump();
    Frames(1);
    tracker.Push(Kind::Down, 70, {3, 3});
    Pump();
    ASSERT_EQ(Input::touchCount(), 2);
    // Pointer 60 has moved up to place 0 and keeps id 1; pointer 70 joins behind it with id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the first finger's id is free again";
    Frames(1);

    tracker.Push(Kind::Move, 60, {9, 9});
    // The queued Move to {9, 9} goes too, so the touch ends at {2, 2}.
    tracker.CancelAll();
    Pump();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Phase(0), TouchPhase::Canceled);
    EXPECT_EQ(Phase(1), TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{2, 2})) << "waiting movement is dropped";
}

TEST_F(TouchTrackerTest, WithNoPointerDownInputIsLeftToOthers) {
    // This touch bypasses the tracker, which must not overwrite it with its own empty list.
    Input::SetTouches({engine::Touch{0, {5, 5}, {}, TouchPhase::Began}});
    Pump();
    EXPECT_EQ(Input::touchCount(), 1) << "a scripted touch survives the pump";
}

}  // namespace
