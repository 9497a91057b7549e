/*
 * Drives timed interpolations. AddElement puts an element in the list, and on each frame Update
 * passes it two time steps; the element picks one, advances its own clock, turns that into a value
 * and a colour and calls back. An element runs only while a step routine is installed. Finishing
 * clears the routine, and the next pass drops the element from the list.
 */
#include "framework/LerpTools.h"

#include <algorithm>

#include "framework/QxTime.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"

namespace QxTool {

namespace {
engine::Ref<LerpTools>& Slot() {
    static engine::Ref<LerpTools> slot;
    ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<LerpTools>(); });
    return slot;
}
}  // namespace

LerpTools::Element::Element(float from, float to, engine::Color fromCol, engine::Color toCol, float once,
                            LerpType tp, bool ignore, DelLerp method) {
    Init(from, to, fromCol, toCol, once, tp, ignore, std::move(method));
}

LerpTools::Element::Element(float from, float to, float once, bool ignore, LerpType tp) {
    Init(from, to, engine::Color::White(), engine::Color::White(), once, tp, ignore, nullptr);
}

void LerpTools::Element::Init(float minValue, float maxValue, engine::Color formColor, engine::Color toCol,
                              float once, LerpType tp, bool ignore, DelLerp method) {
    eventFinish = nullptr;
    forward = true;
    curValue = 0.0f;
    timeParam = 0.0f;
    curColor = formColor;
    fromValue = minValue;
    toValue = maxValue;
    fromColor = formColor;
    toColor = toCol;
    timeOnce = once;
    lerpType = tp;
    ignoreTimeScale = ignore;
    eventLerp = std::move(method);
    mStep = Step::None;
    if (eventLerp) Init(DelElementFinish{});
}

void LerpTools::Element::Init(DelElementFinish finished) {
    switch (lerpType) {
        case LerpType::Once:
            mStep = Step::Once;
            break;
        case LerpType::PingPong:
            mStep = Step::PingPong;
            break;
        case LerpType::ToggleLoop:
            mStep = Step::ToggleLoop;
            break;
        default:
            mStep = Step::None;
            break;
    }
    if (finished) eventFinish = std::move(finished);
}

void LerpTools::Element::Compute() {
    // A zero duration counts as complete, which avoids dividing by zero and yields the end value
    // on the first step.
    float t = timeOnce != 0.0f ? timeParam / timeOnce : 1.0f;
    curValue = engine::Lerp(fromValue, toValue, t);
    curColor = engine::Color::Lerp(fromColor, toColor, t);
    if (eventLerp) eventLerp(curValue, curColor);
}

void LerpTools::Element::Finish() {
    // Cleared before the callback, so a handler that installs a routine again is not undone.
    mStep = Step::None;
    if (eventFinish) eventFinish();
}

bool LerpTools::Element::Update(float realTime, float gameTime) {
    if (mStep == Step::None) return false;
    const float dt = ignoreTimeScale ? realTime : gameTime;
    switch (mStep) {
        case Step::None:
            return false;
        case Step::Once:
            timeParam += dt;
            Compute();
            if (timeOnce < timeParam) Finish();
            break;
        case Step::PingPong:
        case Step::ToggleLoop:
            // The clock runs up and then back down. With timeOnce 1 and steps of 0.5 it reads 0.5,
            // 1.0, 0.5, 0.0; there PingPong finishes and ToggleLoop turns forward again.
            if (forward) {
                timeParam += dt;
                Compute();
                if (timeOnce <= timeParam) forward = false;
            } else {
                timeParam -= dt;
                Compute();
                if (timeParam <= 0.0f) {
                    if (mStep == Step::ToggleLoop)
                        forward = true;
                    else
                        Finish();
                }
            }
            break;
    }
    return true;
}

LerpTools* LerpTools::instance() {
    engine::Ref<LerpTools>& slot = Slot();
    // The handle tests false once its component is destroyed, so the search or creation runs
    // again.
    if (!slot) {
        engine::Scene& scene = engine::Scene::Active();
        LerpTools* found = scene.FindObjectOfType<LerpTools>();
        if (!found) found = scene.Create("_FloatLerp")->AddComponent<LerpTools>();
        slot = engine::Ref<LerpTools>(found);
    }
    return slot.get();
}

void LerpTools::AddElement(const std::shared_ptr<Element>& element, DelLerp method,
                           DelElementFinish finished) {
    if (!element) return;
    // An element that already has a callback keeps it, and both `method` and `finished` are
    // dropped. If such an element has finished, it needs Init first, or the next pass removes it.
    if (!element->eventLerp) {
        element->eventLerp = std::move(method);
        element->Init(std::move(finished));
    }
    elements.push_back(element);
}

bool LerpTools::RemoveElement(const std::shared_ptr<Element>& element) {
    auto it = std::find(elements.begin(), elements.end(), element);
    if (it == elements.end()) return false;
    elements.erase(it);
    return true;
}

void LerpTools::Update() {
    if (elements.empty()) return;
    // QxTime's step is unscaled time multiplied by its own scale, so elements that ignore the
    // engine's scale still follow QxTime's.
    const float real = QxTime::deltaTime();
    const float game = engine::Time::deltaTime();
    // Work on a snapshot: callbacks may add or remove elements.
    std::vector<std::shared_ptr<Element>> snapshot = elements;
    // An element removed by a callback in this pass still gets its step if its turn is yet to
    // come; one added waits for the next frame.
    for (const auto& e : snapshot) {
        if (e->hasStepRoutine())
            e->Update(real, game);
        else
            RemoveElement(e);
    }
}

}  // namespace QxTool
