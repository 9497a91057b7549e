/*
 * Builds the snake's object tree and wires its components together through engine::Ref handles.
 * BuildSnake makes the body template first, then the turn marks, then the snake itself, whose
 * builder adds the controller, the state machine, the head and the death effect. Objects shown
 * only at times, the auras and the death effect, are built complete and then switched off, each
 * with a PlayOnEnable naming the animation state it is to play.
 */
#include "scene/SnakeContent.h"

#include <cmath>

#include "framework/DeactiveCountTime.h"
#include "game/items/SI_Lightning.h"
#include "game/items/SI_Magnet.h"
#include "game/items/SI_Shield.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "game/snake/SnakePath.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/VisualStateMachine.h"
#include "scene/behaviour/DoorEntry.h"
#include "scene/behaviour/PlayOnEnable.h"
#include "scene/kit/Animations.h"
#include "scene/kit/SceneKit.h"

using engine::Color;
using engine::GameObject;

namespace {
// An aura around the head: a ring that pulses while the effect lasts.
template <class T>
T* Aura(GameObject& head, const char* name, Color color) {
    GameObject* go = head.scene().Create(name, &head, [color](GameObject& a) {
        kit::Picture(a, "Ring", "ring", {200, 200}, kit::kCellCentre, color);
        auto* anim = a.AddComponent<engine::Animator>();
        engine::AnimationClip pulse;
        pulse.length = 0.8f;
        pulse.loop = true;
        pulse.sample = [](GameObject& g, float t) {
            // The scale swings between 0.92 and 1.08, peaking at t 0.2. It is 1 at both 0 and 0.8,
            // so the loop has no jump.
            float s = 1.0f + 0.08f * std::sin(t * 2.0f * engine::kPi / 0.8f);
            // Scales the ring, not the aura object, because scaling the parent would also scale
            // the ring's offset from it. The ring has to stay the first child.
            if (g.childCount() > 0) g.GetChild(0)->localScale({s, s, 1});
        };
        anim->AddState("Pulse", pulse);
        a.AddComponent<PlayOnEnable>()->state = "Pulse";
    });
    go->SetActive(false);
    return go->AddComponent<T>();
}

void BuildHead(GameObject& h) {
    auto* head = h.AddComponent<SnakeHead>();
    // The first child marks the head's visual centre.
    GameObject* centre = h.scene().Create("Center", &h);
    // The same point the aura rings are centred on, and the one the icon returns to after the
    // death shiver.
    centre->localPosition(kit::kCellCentre);
    head->imgIcon = engine::Ref<engine::Image>(kit::Picture(h, "Icon", "", {124, 124}));
    // The auras are created after the icon, so they lie over it.
    head->lightning =
        engine::Ref<SI_Lightning>(Aura<SI_Lightning>(h, "Lightning", Color(1.0f, 0.9f, 0.3f, 0.8f)));
    head->magnet = engine::Ref<SI_Magnet>(Aura<SI_Magnet>(h, "Magnet", Color(1.0f, 0.45f, 0.7f, 0.8f)));
    head->shield = engine::Ref<SI_Shield>(Aura<SI_Shield>(h, "Shield", Color(0.4f, 0.8f, 1.0f, 0.8f)));
}

void BuildBody(GameObject& b) {
    auto* body = b.AddComponent<SnakeBody>();
    // The joint is drawn under the square.
    body->imgBetween = engine::Ref<engine::Image>(kit::Picture(b, "Between", "", {96, 96}));
    body->img = engine::Ref<engine::Image>(kit::Picture(b, "Img", "", {96, 96}));
}

void BuildDeathStates(engine::VisualStateMachine& fsm, SnakeCtrl& ctrl) {
    // The callbacks below run long after this function returns, so they keep a handle they can
    // test instead of the reference. They also look up the head on each run, since BuildSnake sets
    // `ctrl->head` only after this call.
    engine::Ref<SnakeCtrl> ref(&ctrl);
    engine::VisualState dead;
    dead.update = [ref](engine::VisualStateMachine& f, float) {
        // The head shivers for a moment, then rests.
        if (!ref || !ref->head || !ref->head->imgIcon) return;
        engine::GameObject& icon = ref->head->imgIcon->gameObject();
        float t = f.stateTime();
        // The swing starts at 10 and shrinks evenly to 0 at 0.6 seconds; at 0.3 it is 5. The
        // position is worked out from the cell's centre each time, so no error builds up.
        float a = t < 0.6f ? 10.0f * (1.0f - t / 0.6f) : 0.0f;
        icon.localPosition({kit::kCellCentre.x + a * std::sin(t * 80.0f), kit::kCellCentre.y, 0});
    };
    // Leaving the state during the shiver would otherwise strand the icon off centre.
    dead.exit = [ref](engine::VisualStateMachine&) {
        if (ref && ref->head && ref->head->imgIcon)
            ref->head->imgIcon->gameObject().localPosition(kit::kCellCentre);
    };
    fsm.AddState("Dead", dead);
    fsm.AddState("Idle", {});
}
}  // namespace

SnakeCtrl* BuildSnake(GameObject& content) {
    engine::Scene& scene = content.scene();
    // Has to exist before the snake is built, whose builder takes its SnakeBody for the
    // controller.
    GameObject* bodyTpl = scene.CreateTemplate("Body", BuildBody);

    // Created before the snake, so the marks lie under it.
    scene.Create("Paths", &content, [](GameObject& p) {
        auto* path = p.AddComponent<SnakePath>();
        GameObject* mark = p.scene().Create("PathMark", &p, [](GameObject& m) {
            kit::Picture(m, "Dot", "path", {44, 44}, kit::kCellCentre, Color(1, 1, 1, 0.9f));
        });
        path->path = engine::Ref<GameObject>(mark);
    });

    GameObject* snake = scene.Create("Snake", &content, [bodyTpl](GameObject& s) {
        auto* ctrl = s.AddComponent<SnakeCtrl>();
        auto* fsm = s.AddComponent<engine::VisualStateMachine>();
        ctrl->fsm = engine::Ref<engine::VisualStateMachine>(fsm);
        BuildDeathStates(*fsm, *ctrl);
        GameObject* head = s.scene().Create("Head", &s, BuildHead);
        ctrl->head = engine::Ref<SnakeHead>(head->GetComponent<SnakeHead>());
        ctrl->templateBody = engine::Ref<SnakeBody>(bodyTpl->GetComponent<SnakeBody>());
        GameObject* dead = s.scene().Create("DeadEffect", &s, [](GameObject& d) {
            kit::Picture(d, "Burst", "ring", {220, 220}, {}, Color(1.0f, 0.35f, 0.3f, 0.9f));
            auto* a = d.AddComponent<engine::Animator>();
            a->AddState("Burst", anim::Burst(0.7f, 1.6f));
            d.AddComponent<PlayOnEnable>()->state = "Burst";
            // Slightly longer than the 0.7 given to the burst; change the two together.
            d.AddComponent<QxTool::DeactiveCountTime>()->activeTime = 0.75f;
        });
        dead->SetActive(false);
        ctrl->ef_Dead = engine::Ref<GameObject>(dead);
        auto* entry = s.AddComponent<DoorEntry>();
        entry->snake = engine::Ref<SnakeCtrl>(ctrl);
        // Starts disabled, and nothing in this build turns it on.
        entry->enabled(false);
    });
    return snake->GetComponent<SnakeCtrl>();
}
