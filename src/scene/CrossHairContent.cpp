#include "scene/CrossHairContent.h"

#include <algorithm>
#include <cmath>

#include "framework/ActivePool.h"
#include "game/items/CrossHair.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/VisualStateMachine.h"
#include "scene/behaviour/FlyOnEnable.h"
#include "scene/kit/SceneKit.h"

using engine::GameObject;
using engine::Vec3;

namespace {
constexpr float kFlightSeconds = 0.55f;
constexpr float kPi = 3.14159265f;

// The flight: the first child eases from "startPos" to "toPos" along an arc that bends upward, spinning and
// swelling a little on the way, then lands with the crosshair manager.
void Fly(engine::VisualStateMachine& f, float) {
    GameObject& go = f.gameObject();
    if (go.childCount() == 0) return;
    GameObject* aim = go.GetChild(0);
    const Vec3 from = f.GetVector("startPos");
    const Vec3 to = f.GetVector("toPos");
    const float k = engine::Clamp01(f.stateTime() / kFlightSeconds);
    const float ease = k * k * (3.0f - 2.0f * k);
    const float lift = std::min(Vec3::Distance(from, to) * 0.35f, 260.0f) * 4.0f * k * (1.0f - k);
    aim->position(Vec3::LerpUnclamped(from, to, ease) + Vec3{0.0f, lift, 0.0f});
    aim->localRotation(-360.0f * ease);
    const float swell = 1.0f + 0.35f * std::sin(kPi * k);
    aim->localScale({swell, swell, 1.0f});
    if (k < 1.0f) return;
    f.SetState("Idle");
    if (CrossHair* manager = CrossHair::instance()) manager->Request(f);
}

void BuildCrossHair(GameObject& go) {
    kit::Picture(go, "Aim", "crosshair", {110, 110}, {}, engine::Color(1.0f, 0.3f, 0.25f, 1.0f));
    auto* fsm = go.AddComponent<engine::VisualStateMachine>();
    engine::VisualState fly;
    fly.update = Fly;
    fly.exit = [](engine::VisualStateMachine& m) {
        GameObject& g = m.gameObject();
        if (g.childCount() == 0) return;
        g.GetChild(0)->localRotation(0.0f);
        g.GetChild(0)->localScale({1, 1, 1});
    };
    fsm->AddState("Fly", fly);
    fsm->AddState("Idle", {});
    // Each copy starts flying when the pool switches it on.
    go.AddComponent<FlyOnEnable>();
}
}  // namespace

void BuildCrossHairs(GameObject& parent) {
    engine::Scene& scene = parent.scene();
    GameObject* tpl = scene.CreateTemplate(CrossHair::kPoolName, BuildCrossHair, true);
    scene.Create("Pool_CrossHair", &parent, [tpl](GameObject& p) {
        auto* pool = p.AddComponent<QxTool::ActivePool>();
        pool->poolName = CrossHair::kPoolName;
        // More than one release can be in the air at once.
        pool->maxCount = 16;
        pool->templateObject = engine::Ref<GameObject>(tpl);
        p.AddComponent<CrossHair>();
    });
}
