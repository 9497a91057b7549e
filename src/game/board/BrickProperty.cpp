/*
 * Adds `intValue` to a brick's number each time `time` seconds of updates have passed. Start hooks
 * OnUpdate to the flow's update event and finds the brick on the same object; disabling sets the
 * type to None, which stops the growth until a type is set again.
 */
#include "game/board/BrickProperty.h"

#include "game/board/Brick.h"
#include "game/flow/FlowManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

const char* ToString(BrickProperty::PType type) {
    switch (type) {
        case BrickProperty::PType::None:
            return "None";
        case BrickProperty::PType::SelfIncrease:
            return "SelfIncrease";
    }
    return "None";
}

void BrickProperty::Init(PType pt, int v, float t) {
    pType = pt;
    intValue = v;
    time = t;
}

void BrickProperty::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnUpdate, this, &BrickProperty::OnUpdate);
    brick = engine::Ref<Brick>(gameObject().GetComponent<Brick>());
}

void BrickProperty::OnUpdate() {
    if (pType == PType::None) return;
    timeParm += engine::Time::deltaTime();
    if (timeParm < time) return;
    // The surplus is dropped: 1.02 s against a `time` of 1 s restarts at 0, not 0.02.
    timeParm = 0.0f;
    if (pType == PType::SelfIncrease) {
        if (brick) brick->OnSelfIncrease(intValue);
    } else {
        engine::Log::Info(std::string("未设置的类型：") + ToString(pType));
    }
}
