/*
 * Switches its object off once `activeTime` seconds have been counted on the chosen clock.
 */
#include "framework/DeactiveCountTime.h"

#include "framework/QxTime.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace QxTool {

void DeactiveCountTime::Update() {
    timeParam += ignoreTimeScale ? QxTime::deltaTime() : engine::Time::deltaTime();
    if (timeParam >= activeTime) gameObject().SetActive(false);
}

}  // namespace QxTool
