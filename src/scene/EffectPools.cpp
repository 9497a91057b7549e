/*
 * Sets up the pools from which the game takes its short effects and floating texts. A builder
 * composes each effect once as a template out of pictures, an animation and particles, and a pool
 * object beside it refers to that template. Copies restart whenever they are switched on, so no
 * effect keeps a state of its own between uses. Their end comes from a timer on the root, set by
 * Animate, or from Ef_Particle in the case of the brick's burst.
 */
#include "scene/EffectPools.h"

#include "framework/ActivePool.h"
#include "framework/DeactiveCountTime.h"
#include "game/flow/Ef_Bomb.h"
#include "game/flow/Ef_Particle.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/behaviour/BrickBurst.h"
#include "scene/behaviour/KeepOnScreen.h"
#include "scene/behaviour/PlayOnEnable.h"
#include "scene/kit/Animations.h"
#include "scene/kit/SceneKit.h"
#include "scene/kit/TweenKit.h"
#include "scene/kit/UiKit.h"

using engine::Color;
using engine::GameObject;

namespace {
// Plays the clip each time the object is switched on and switches the object off after `life`
// seconds. The callers pass a life a little longer than the clip, such as 0.45 for a burst of 0.3,
// so that the end isn't cut.
void Animate(GameObject& go, engine::AnimationClip clip, float life) {
    auto* a = go.AddComponent<engine::Animator>();
    a->AddState("Play", std::move(clip));
    // Must match the state name added above.
    go.AddComponent<PlayOnEnable>()->state = "Play";
    go.AddComponent<QxTool::DeactiveCountTime>()->activeTime = life;
}

// The name serves three times: for the template, for the pool object with "Pool_" in front, and as
// the pool's own key. The builder is moved into the template, so it can't be used again here.
void Pool(GameObject& parent, const std::string& name, int maxCount, GameObject::Builder build) {
    GameObject* tpl = parent.scene().CreateTemplate(name, std::move(build), true);
    parent.scene().Create("Pool_" + name, &parent, [name, maxCount, tpl](GameObject& p) {
        auto* pool = p.AddComponent<QxTool::ActivePool>();
        pool->poolName = name;
        pool->maxCount = maxCount;
        pool->templateObject = engine::Ref<GameObject>(tpl);
    });
}

// A burst of particles thrown out when the effect shows.
void Sparks(GameObject& go, const char* sprite, Color color, int count, float speed, float size,
            float gravity, float life) {
    GameObject* holder = go.scene().CreateUI("Sparks", &go);
    auto* e = holder->AddComponent<engine::ParticleEmitter>();
    // A null name is allowed and leaves the emitter without a sprite.
    e->sprite = sprite ? engine::Sprites::Get(sprite) : nullptr;
    e->startColor = color;
    // Same colour with zero alpha, so the particles fade without changing tint.
    e->endColor = {color.r, color.g, color.b, 0.0f};
    e->burst = count;
    // Room for exactly one full burst.
    e->maxParticles = count;
    e->speed = speed;
    e->startSize = size;
    // Particles shrink to 30 percent: a size of 30 ends at 9.
    e->endSize = size * 0.3f;
    e->gravity = {0.0f, gravity, 0.0f};
    e->lifetime = life;
}

// The chips of a broken brick: six squares of the brick's size that a burst throws apart, tumbling and
// falling, fading out at the end.
void Chips(GameObject& go) {
    GameObject* holder = go.scene().CreateUI("Chips", &go, [](GameObject& h) {
        struct Chip {
            engine::Vec3 at;
            float size;
        };
        // Two uneven rows of three that together cover about 109 by 105 units around the centre.
        const Chip chips[] = {{{-34, 26, 0}, 40},  {{0, 34, 0}, 34},  {{34, 22, 0}, 42},
                              {{-30, -24, 0}, 36}, {{4, -32, 0}, 44}, {{32, -20, 0}, 32}};
        for (const Chip& c : chips) {
            engine::Image* img = kit::Picture(h, "Chip", "square", {c.size, c.size}, c.at);
            img->gameObject().AddComponent<engine::Rigidbody>()->gravity = {0.0f, -3200.0f, 0.0f};
        }
        // The blast comes from a little below the middle, so the chips fly up and out before they fall.
        h.AddComponent<Ef_Bomb>()->center = {0.0f, -15.0f, 0.0f};
        motion::FadeOut(h, 0.25f, 0.3f, true);
    });
    holder->SetActive(false);
    // BrickBurst sits on the effect itself, not on the holder, because the holder starts switched
    // off and couldn't react to being shown.
    go.AddComponent<BrickBurst>()->pieces = engine::Ref<Ef_Bomb>(holder->GetComponent<Ef_Bomb>());
}

// A floating text on the first child: what Text_emerge and CoinCollect show.
engine::Text* FloatingText(GameObject& go, Color color, engine::Ref<GameObject> below = {}) {
    go.AddComponent<KeepOnScreen>()->below = below;
    engine::Text* t = uikit::Label(go, "Text", {260, 90}, 54, color);
    // Keeps the text at size 54 instead of fitting it to its box.
    t->bestFit = false;
    t->outline = true;
    t->outlineColor = Color(0, 0, 0, 0.5f);
    return t;
}
}  // namespace

void BuildEffectPools(GameObject& parent) {
    Pool(parent, "BrickBomb", 8, [](GameObject& go) {
        // A flash that grows and fades, sparks, and the brick's own chips flying apart; the whole effect
        // lasts as long as its particles (Ef_Particle), then goes back to its pool.
        GameObject* flash = go.scene().CreateUI("Flash", &go);
        kit::Picture(*flash, "Ring", "ring", {160, 160}, {}, Color(1, 1, 1, 0.9f));
        kit::Picture(*flash, "Glow", "glow", {200, 200}, {}, Color(1.0f, 0.95f, 0.8f, 0.8f));
        // The animator is on the flash alone, so its growing and fading leave the sparks and chips
        // untouched.
        auto* a = flash->AddComponent<engine::Animator>();
        a->AddState("Play", anim::Burst(0.35f, 1.5f));
        flash->AddComponent<PlayOnEnable>()->state = "Play";
        Sparks(go, "square", Color(1.0f, 0.72f, 0.3f, 1.0f), 14, 900.0f, 30.0f, -2600.0f, 0.55f);
        Chips(go);
        auto* life = go.AddComponent<QxTool::Ef_Particle>();
        life->playOnAwake = true;
        // 0.1 and 0.5 make 0.6 together, just past the sparks' lifetime of 0.55.
        life->emitTime = 0.1f;
        life->activeDelay = 0.5f;
    });
    Pool(parent, "LightningAttack", 12, [](GameObject& go) {
        kit::Picture(go, "Bolt", "icon_lightning", {120, 120}, {}, Color(1.0f, 0.95f, 0.5f, 1.0f));
        Animate(go, anim::Burst(0.3f, 1.3f), 0.45f);
        // Without gravity these sparks fly straight, and at 0.35 they are gone before the effect
        // switches off at 0.45.
        Sparks(go, "glow", Color(1.0f, 0.95f, 0.4f, 1.0f), 10, 700.0f, 28.0f, 0.0f, 0.35f);
    });
    Pool(parent, "collectFood", 6, [](GameObject& go) {
        kit::Picture(go, "Glow", "glow", {180, 180}, {}, Color(0.6f, 1.0f, 0.5f, 0.9f));
        Animate(go, anim::Burst(0.3f, 1.4f), 0.45f);
        Sparks(go, "glow", Color(0.7f, 1.0f, 0.5f, 1.0f), 8, 500.0f, 26.0f, 0.0f, 0.4f);
    });
    Pool(parent, "Path", 4, [](GameObject& go) {
        kit::Picture(go, "Puff", "glow", {140, 140}, {}, Color(1, 1, 1, 0.7f));
        Animate(go, anim::Burst(0.3f, 1.2f), 0.35f);
    });
}

// Both builders copy the reference to the bar, so each text knows what it must stay below.
void BuildFloatingTextPools(GameObject& parent, GameObject* topBar) {
    engine::Ref<GameObject> bar(topBar);
    Pool(parent, "Text_emerge", 8, [bar](GameObject& go) {
        FloatingText(go, Color(1, 1, 1), bar);
        Animate(go, anim::RiseAndFade(0.8f, 90.0f), 0.85f);
    });
    Pool(parent, "CoinCollect", 6, [bar](GameObject& go) {
        // Comes before the coin and the sparks, because the text has to be the first child.
        FloatingText(go, Color(1.0f, 0.85f, 0.25f), bar);
        kit::Picture(go, "Coin", "coin", {70, 70}, {-80, 0, 0});
        Sparks(go, "glow", Color(1.0f, 0.85f, 0.3f, 1.0f), 8, 500.0f, 26.0f, 0.0f, 0.4f);
        // Animates the root, so the text and the coin rise and fade as one.
        Animate(go, anim::RiseAndFade(0.8f, 90.0f), 0.85f);
    });
}
