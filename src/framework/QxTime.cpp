/*
 * Keeps a clock that runs on unscaled time multiplied by its own scale, and serves countdowns from
 * it. The scale lives in static state beside a handle to the component, which is found or created
 * on demand. Update advances the clock and the countdowns, then puts the component to sleep once
 * none are left. CatchUp adds the frames slept through when the time is read, the scale changes or
 * a countdown is added.
 */
#include "framework/QxTime.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"

namespace QxTool {

namespace {
struct ClockState {
    engine::Ref<QxTime> instance;
    float timeScale = 1.0f;
};
ClockState& State() {
    static ClockState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = ClockState{}; });
    return state;
}
}  // namespace

QxTime* QxTime::mInst() {
    ClockState& s = State();
    if (!s.instance) {
        engine::Scene& scene = engine::Scene::Active();
        QxTime* found = scene.FindObjectOfType<QxTime>();
        if (!found) {
            engine::GameObject* go = scene.Create("_QxTime");
            scene.DontDestroyOnLoad(go);
            found = go->AddComponent<QxTime>();
        }
        s.instance = engine::Ref<QxTime>(found);
    }
    return s.instance.get();
}

float QxTime::timeScale() {
    return State().timeScale;
}

void QxTime::timeScale(float value) {
    ClockState& s = State();
    if (value == s.timeScale) return;
    // The frames missed so far ran at the old scale.
    if (s.instance) s.instance->CatchUp();
    if (value < 0.0f) {
        s.timeScale = 0.0f;
        engine::Log::Error("time scale < 0");
        return;
    }
    s.timeScale = value;
}

float QxTime::deltaTime() {
    return engine::Time::unscaledDeltaTime() * State().timeScale;
}

float QxTime::time() {
    QxTime* t = mInst();
    if (!t) return 0.0f;
    t->CatchUp();
    return t->mRealTime;
}

int QxTime::AddTimeCount(float time, DelTimeCount method) {
    QxTime* t = mInst();
    if (!t) return 0;
    int id = t->mNextId++;
    t->listTimeCount.push_back(QxTimeCount{time, 0.0f, std::move(method), id});
    // CatchUp does nothing unless mResting is set, so it must run before the flag is cleared or
    // the slept frames are lost.
    t->CatchUp();
    t->mResting = false;
    t->Sleep(false);
    return id;
}

bool QxTime::RemoveTimeCount(int id) {
    QxTime* t = mInst();
    if (!t) return false;
    auto& list = t->listTimeCount;
    auto it = std::find_if(list.begin(), list.end(), [id](const QxTimeCount& c) { return c.id == id; });
    if (it == list.end()) return false;
    it->id = -1;  // dropped at the next step, so a removal from inside a callback is safe
    it->eventTimeCount = nullptr;
    return true;
}

void QxTime::CatchUp() {
    if (!mResting) return;
    // If this frame's Update is still to come it will add the frame itself, so it is left out
    // here: with mFrame 10 in frame 15, four steps are added instead of five.
    const int now = engine::Time::frameCount() - (gameObject().scene().UpdatePassed(*this) ? 0 : 1);
    // Every game frame lasts the same, so each missed one added what the last one did.
    const float dt = deltaTime();
    for (; mFrame < now; ++mFrame)
        mRealTime += dt;
}

void QxTime::Update() {
    const float dt = deltaTime();
    mRealTime += dt;
    mFrame = engine::Time::frameCount();
    // Index loop: a callback may add countdowns.
    for (size_t i = 0; i < listTimeCount.size(); ++i) {
        QxTimeCount& c = listTimeCount[i];
        if (c.id < 0) continue;
        // A countdown is dropped one step after it reports its full time: 1 second in steps of 0.4
        // reports 0.4, 0.8 and 1.0. One of zero length is dropped without a call.
        if (c.timeParam >= c.timeSum) {
            c.id = -1;
            continue;
        }
        c.timeParam = std::min(c.timeParam + dt, c.timeSum);
        // Copied out before the call, because a callback that adds a countdown can reallocate the
        // list and leave `c` dangling.
        float cur = c.timeParam;
        float sum = c.timeSum;
        DelTimeCount fn = c.eventTimeCount;
        if (fn) fn(cur, sum);
    }
    std::erase_if(listTimeCount, [](const QxTimeCount& c) { return c.id < 0; });
    if (listTimeCount.empty()) {
        mResting = true;
        Sleep(true);
    }
}

}  // namespace QxTool
