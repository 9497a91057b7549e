/*
 * Checks that components can sleep, that a scene with nothing to do reports itself at rest, and
 * that the right events end that rest. The small components put themselves to sleep or set timers
 * and note the frame or count of each run. The tests let the scene settle for a few frames, cause
 * one change, and see whether the sleeper ran exactly as often as expected. Expected frame numbers
 * count from the start of the test, so adding a Frames call shifts those after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LayoutGroup.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;

namespace {

// Answers the keys and fingers of a frame, then sleeps until the next input.
class KeyWatcher : public engine::Component {
  public:
    std::vector<int> spaceFrames;
    std::vector<int> touchFrames;

  protected:
    // Asks for sleep again on each run, as a wake-up lasts for one run only. The frames noted
    // therefore show when it was woken, not merely when input was present.
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space))
            spaceFrames.push_back(engine::Time::frameCount());
        if (engine::Input::touchCount() > 0) touchFrames.push_back(engine::Time::frameCount());
        SleepUntilInput();
    }
};

// Counts its late steps, then sleeps until the layout changes.
class LayoutWatcher : public engine::Component {
  public:
    int looks = 0;

  protected:
    void LateUpdate() override {
        ++looks;
        SleepUntilLayoutChanges();
    }
};

// Only delayed calls: one in scaled seconds and one in real seconds.
class Timers : public engine::Component {
  public:
    float scaledDelay = 1.0f;
    float realDelay = 3.0f;
    int scaledAt = 0;
    int realAt = 0;

  protected:
    void Start() override {
        Invoke([this] { scaledAt = engine::Time::frameCount(); }, scaledDelay);
        // The last argument makes the delay count real seconds, which pass even while the time
        // scale is 0.
        Invoke([this] { realAt = engine::Time::frameCount(); }, realDelay, true);
    }
};

// Does nothing each frame; what it starts keeps the scene busy.
class Quiet : public engine::Component {
  public:
    void Wait() { StartRoutine(WaitABit()); }

  private:
    // The wait outlasts the check that follows, which comes without a frame in between.
    engine::Routine WaitABit() { co_await engine::WaitFrames{5}; }
};

class SleepTest : public testing_support::TestWorld {};

}  // namespace

TEST_F(SleepTest, AComponentAsleepUntilInputAnswersOnTheFrameTheInputArrives) {
    auto* w = scene().Create("w")->AddComponent<KeyWatcher>();
    Frames(3);
    EXPECT_TRUE(scene().atRest()) << scene().DescribeRunning();

    engine::Input::PressKey(engine::KeyCode::Space);
    Frames(1);
    engine::Input::ReleaseKey(engine::KeyCode::Space);
    // Three frames have gone by asleep, so the press is answered in frame 4, the first one after
    // it, with no frame lost to waking up.
    EXPECT_EQ(w->spaceFrames, std::vector<int>{4});
    Frames(3);
    EXPECT_TRUE(scene().atRest()) << "a key released is news for one frame, then nothing";

    engine::Touch t;
    t.position = {10, 10};
    engine::Input::SetTouches({t});
    Frames(1);
    // Frames 5 to 7 passed after the release, so the touch arrives in frame 8.
    EXPECT_EQ(w->touchFrames, std::vector<int>{8});
    // A finger resting where it was is no news: the watcher is not woken for it.
    engine::Input::SetTouches({engine::Touch{0, {10, 10}, {}, engine::TouchPhase::Stationary}});
    Frames(2);
    // Had the resting finger woken the watcher, touchCount would still be 1 and frames 9 and 10
    // would be listed too.
    EXPECT_EQ(w->touchFrames, std::vector<int>{8});
    EXPECT_TRUE(scene().atRest());
}

TEST_F(SleepTest, ALayoutSleeperLooksAgainWhenTheScreenOrAnObjectChanges) {
    GameObject* root = scene().CreateUI("root");
    GameObject* child = scene().CreateUI("child", root);
    auto* w = root->AddComponent<LayoutWatcher>();
    Frames(2);
    // The first frame brings the one look, and the watcher sleeps through the second.
    ASSERT_EQ(w->looks, 1);
    EXPECT_TRUE(scene().atRest());

    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"the screen's size", [] { engine::Screen::SetSize(800, 600); }},
        {"a rectangle's size",
         [&] {
             child->sizeDelta({50, 70});
         }},
        {"an object switched off", [&] { child->SetActive(false); }},
        {"a new object", [&] { scene().CreateUI("another", root); }},
    };
    for (const Case& c : cases) {
        const int before = w->looks;
        c.make();
        Frames(3);
        // Exactly one more look in three frames: the change wakes the watcher once, and its own
        // look does not count as a further change. The cases share the same objects, so each
        // builds on those before it.
        EXPECT_EQ(w->looks, before + 1) << c.change;
    }
    engine::Screen::SetSize(800, 600);
    child->localPosition({3, 4, 0});
    Frames(3);
    // One look at the start and one for each of the four cases make 5, and neither of these calls
    // adds to it.
    EXPECT_EQ(w->looks, 5) << "the same screen size and a move are no change of layout";
}

TEST_F(SleepTest, AScalerAndALayoutGroupAtRestFitAgainWhenWhatTheyFitChanges) {
    engine::Screen::SetSize(1080, 1920);
    GameObject* canvas = scene().CreateUI("canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution({1080, 1920});
    GameObject* row = scene().CreateUI("row", canvas);
    row->sizeDelta({600, 100});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    GameObject* a = scene().CreateUI("a", row);
    a->sizeDelta({100, 50});
    GameObject* b = scene().CreateUI("b", row);
    b->sizeDelta({100, 50});
    Frames(2);
    ASSERT_TRUE(scene().atRest()) << scene().DescribeRunning();

    struct Case {
        const char* change;
        // The change to make, followed by the test for its effect. That test must be false right
        // after the change and true one frame later, so a value that was right all along cannot
        // pass.
        std::function<void()> make;
        std::function<bool()> fitted;
    };
    const Case cases[] = {
        {"a new screen size", [] { engine::Screen::SetSize(540, 960); },
         [&] { return scaler->scaleFactor() == 0.5f; }},
        {"a new reference size",
         [&] {
             scaler->referenceResolution({540, 960});
         },
         [&] { return scaler->scaleFactor() == 1.0f; }},
        {"a child switched off", [&] { a->SetActive(false); },
         [&] { return b->anchoredPosition().x == 0.0f; }},
        {"a child moved away and the row marked for layout",
         [&] {
             b->anchoredPosition({300, 0});
             // Moving an object does not count as a change of layout, so the row would sleep on
             // and leave b at 300 unless it is marked.
             layout->SetDirty();
         },
         [&] { return b->anchoredPosition().x == 0.0f; }},
    };
    for (const Case& c : cases) {
        c.make();
        EXPECT_FALSE(c.fitted()) << c.change << ": not before the frame";
        Frames(1);
        EXPECT_TRUE(c.fitted()) << c.change;
        // The first frame does the fitting; one more is allowed for the scene to settle.
        Frames(1);
        EXPECT_TRUE(scene().atRest()) << c.change << ": at rest again";
    }
}

TEST_F(SleepTest, WorkUnderWayOrQueuedKeepsTheSceneFromResting) {
    engine::Scene::RegisterScene("empty", [](engine::Scene&) {});
    struct Case {
        const char* work;
        std::function<void(GameObject&)> make;
    };
    const Case cases[] = {
        {"a routine", [](GameObject& go) { go.GetComponent<Quiet>()->Wait(); }},
        {"a component to start", [](GameObject& go) { go.AddComponent<Quiet>(); }},
        {"an object to destroy", [this](GameObject& go) { scene().Destroy(&go); }},
        {"a scene to load", [this](GameObject&) { scene().LoadScene("empty"); }},
        {"input for a sleeper",
         [this](GameObject& go) {
             go.AddComponent<KeyWatcher>();
             Frames(1);
             EXPECT_TRUE(scene().atRest()) << "the watcher sleeps";
             engine::Input::PressKey(engine::KeyCode::Space);
         }},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty world, so work left by the previous one cannot be what
        // keeps the scene busy.
        engine::ResetAll();
        GameObject* go = scene().Create("go");
        go->AddComponent<Quiet>();
        Frames(1);
        // Without this the check after the change would prove nothing, since the scene might have
        // been busy already.
        ASSERT_TRUE(scene().atRest());
        c.make(*go);
        // No frame is stepped after the change, so work that is merely queued has to count at
        // once.
        EXPECT_FALSE(scene().atRest()) << c.work;
    }
}

TEST_F(SleepTest, DelayedCallsAreTimersThatARestCounts) {
    auto* t = scene().Create("t")->AddComponent<Timers>();
    Frames(1);
    EXPECT_TRUE(scene().atRest()) << "delayed calls alone leave the scene at rest";
    const double step = engine::Time::fixedFrameTime();
    // The delays were set in Start during frame 1, and that frame's own time has already been
    // taken off.
    EXPECT_NEAR(scene().SecondsToNextTimer(), 1.0 - step, 1e-5);
    engine::Time::timeScale(0.5f);
    // At half speed the scaled call is due in about 2 real seconds, still ahead of the real-time
    // one at about 3, so it stays the next timer.
    EXPECT_NEAR(scene().SecondsToNextTimer(), 2.0 * (1.0 - step), 1e-5)
        << "scaled seconds pass at half speed";
    engine::Time::timeScale(0.0f);
    EXPECT_NEAR(scene().SecondsToNextTimer(), 3.0 - step, 1e-5)
        << "while time stands still only the real one";
    engine::Time::timeScale(1.0f);

    // A rest while time stands still (an advert is open) counts for the real-time call alone.
    engine::Time::timeScale(0.0f);
    // PassRest only moves the timers on; the calls themselves are made in the next frame. Two
    // seconds of rest and two frames leave the 3-second call just under a second short, so the
    // further second makes it due in frame 3.
    scene().PassRest(2.0);
    Frames(1);
    EXPECT_EQ(t->realAt, 0) << "three seconds are not over";
    scene().PassRest(1.0);
    Frames(1);
    EXPECT_EQ(t->realAt, 3);
    EXPECT_EQ(t->scaledAt, 0) << "no scaled time passed";
    engine::Time::timeScale(1.0f);
    // The scaled call still had 1 second less one frame to go, since the rests at time scale 0
    // took nothing off. This second makes it due, and it runs in frame 4.
    scene().PassRest(1.0);
    Frames(1);
    EXPECT_EQ(t->scaledAt, 4);
    EXPECT_TRUE(std::isinf(scene().SecondsToNextTimer())) << "none left";
}
