#include "game/snake/TimedAura.h"

#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void TimedAura::Init(float time) {
    lifeTime = time + static_cast<float>(AbilitySeconds());
    gameObject().SetActive(true);
}

void TimedAura::OnUpdate() {
    if (lifeTime <= 0.0f) return;
    lifeTime -= engine::Time::deltaTime();
    // At exactly 0 the aura is already over; hiding it then keeps its picture from staying on.
    if (lifeTime <= 0.0f) Hide();
}

void TimedAura::Hide() {
    lifeTime = 0.0f;
    gameObject().SetActive(false);
}

std::array<AxisPos, 12> TimedAura::Around() {
    const SnakeHead* head = SnakeCtrl::Head();
    return (head ? head->curAxisPos : AxisPos{}).GetAroundPlusPos();
}
