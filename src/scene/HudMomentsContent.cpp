/*
 * Builds two overlays that lie over the board and start hidden: a short celebration with a title
 * and a coin count, and a hint that shows how to steer. Both have the same shape: a stretched
 * holder carries the behaviour and is left active, and an inactive child "View" holds all that is
 * seen. The builders hand that view and the labels to the behaviour, which can then fill them and
 * switch the view on. Moving parts get an Animator with a single state, and a PlayOnEnable with
 * that state's name.
 */
#include "scene/HudMomentsContent.h"

#include <string>

#include "framework/DeactiveCountTime.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/behaviour/FeverBanner.h"
#include "scene/behaviour/PlayOnEnable.h"
#include "scene/behaviour/SteerHint.h"
#include "scene/kit/Animations.h"
#include "scene/kit/Palette.h"
#include "scene/kit/TweenKit.h"
#include "scene/kit/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// Seconds the fever's banner stays.
constexpr float kBannerSeconds = 1.6f;

void Animate(GameObject& go, engine::AnimationClip clip) {
    auto* a = go.AddComponent<engine::Animator>();
    // The name here and the one given to PlayOnEnable must be the same text, as the state is found
    // by name.
    a->AddState("Play", std::move(clip));
    go.AddComponent<PlayOnEnable>()->state = "Play";
}

engine::Text* OutlinedLabel(GameObject& parent, const std::string& name, Vec2 size, int fontSize, Vec2 at) {
    engine::Text* t = uikit::Label(parent, name, size, fontSize, Color::White(), at);
    t->outline = true;
    t->outlineColor = Color(0, 0, 0, 0.3f);
    return t;
}

// Coins thrown out of the banner's middle, tumbling down.
void CoinBurst(GameObject& parent, Vec2 at) {
    GameObject* holder = uikit::Box(parent, "Coins", {0, 0}, at);
    auto* e = holder->AddComponent<engine::ParticleEmitter>();
    e->sprite = engine::Sprites::Get("coin");
    e->burst = 18;
    e->maxParticles = 18;
    e->speed = 1150.0f;
    e->speedRandom = 0.45f;
    // A coin thrown straight up at 1150 would peak after 1150 / 2400 = 0.48 seconds, about 275
    // units up, and end its 1.2 seconds about 348 below its start, leaving the random spread
    // aside.
    e->gravity = {0.0f, -2400.0f, 0.0f};
    e->lifetime = 1.2f;
    e->lifetimeRandom = 0.25f;
    e->startSize = 64.0f;
    e->endSize = 48.0f;
    e->startColor = Color::White();
    e->endColor = Color(1, 1, 1, 0.2f);
    e->spinRange = 240.0f;
}

// One key of the keyboard, with a letter or an arrow (pointing up, turned by `turn` degrees anticlockwise).
void Key(GameObject& parent, const std::string& name, Vec2 at, const std::string& letter, float turn = 0.0f) {
    engine::Image* cap = uikit::Image(parent, name, "key_cap", {54, 54}, at);
    // An empty letter chooses the arrow; `turn` matters only then.
    if (letter.empty()) {
        engine::Image* arrow =
            uikit::Image(cap->gameObject(), "Arrow", "icon_arrow", {40, 40}, {0, 3}, palette::kInk);
        arrow->gameObject().localRotation(turn);
    } else {
        engine::Text* t = uikit::Label(cap->gameObject(), "Letter", {44, 40}, 30, palette::kInk, {0, 3});
        t->text(letter);
    }
}

// Four keys in the keyboard's cross: up above left, down and right.
void KeyCross(GameObject& parent, const std::string& name, Vec2 at, const char* const letters[4]) {
    GameObject* cross = uikit::Box(parent, name, {176, 116}, at);
    const float step = 60.0f;
    // The places, turns, names and the caller's letters all share one order: up, left, down,
    // right. With caps of 54 the cross takes 2 * 60 + 54 = 174 by 2 * 29 + 54 = 112, inside its
    // box of 176 by 116.
    const Vec2 places[] = {{0, 29}, {-step, -29}, {0, -29}, {step, -29}};
    const float turns[] = {0.0f, 90.0f, 180.0f, -90.0f};
    const char* keyNames[] = {"Up", "Left", "Down", "Right"};
    // With null `letters` each key gets an empty string, and so an arrow turned its own way.
    for (int i = 0; i < 4; ++i)
        Key(*cross, std::string("Key") + keyNames[i], places[i], letters ? letters[i] : "", turns[i]);
}
}  // namespace

void BuildFeverBanner(GameObject& hud) {
    GameObject* holder = uikit::Stretched(hud, "FeverBanner");
    auto* banner = holder->AddComponent<FeverBanner>();
    GameObject* view = uikit::Stretched(*holder, "View");
    view->SetActive(false);
    auto* life = view->AddComponent<QxTool::DeactiveCountTime>();
    // The ribbon's clip is built from the same constant, so that the two change together.
    life->activeTime = kBannerSeconds;
    banner->view = engine::Ref<GameObject>(view);

    // A warm flash over the whole screen.
    engine::Image* flash =
        uikit::AddImage(*uikit::Stretched(*view, "Flash"), "", Color(1.0f, 0.93f, 0.62f, 0.5f));
    motion::FadeOut(flash->gameObject(), 0.45f, 0.0f, true);

    const Vec2 middle{0, 60};
    // Children draw in the order they are made: the rays and the glow, then the coins over them,
    // then the ribbon over the coins.
    GameObject* burst = uikit::Box(*view, "Burst", {0, 0}, middle);
    uikit::Image(*burst, "Rays", "fever_rays", {700, 700}, {}, Color(1.0f, 0.84f, 0.3f));
    uikit::Image(*burst, "Glow", "glow", {440, 440}, {}, Color(1.0f, 0.95f, 0.7f));
    Animate(*burst, anim::Burst(1.0f, 1.5f));
    CoinBurst(*view, middle);

    GameObject* ribbon = uikit::Box(*view, "Ribbon", {600, 240}, middle);
    Animate(*ribbon, anim::Banner(kBannerSeconds));
    engine::Image* bar = uikit::Image(*ribbon, "Bar", "ui_bar", {560, 150}, {0, 34}, palette::kGold);
    banner->title =
        engine::Ref<engine::Text>(OutlinedLabel(bar->gameObject(), "Title", {500, 116}, 96, {0, 6}));
    engine::Image* pill = uikit::Image(*ribbon, "CoinPill", "ui_pill", {230, 80}, {0, -74});
    uikit::Image(pill->gameObject(), "CoinIcon", "coin", {66, 66}, {-64, 2});
    banner->coins = engine::Ref<engine::Text>(
        uikit::Label(pill->gameObject(), "Coins", {130, 60}, 46, palette::kInk, {28, 0}));
}

void BuildSteerHint(GameObject& hud, bool keys) {
    GameObject* holder = uikit::Stretched(hud, "SteerHint");
    auto* hint = holder->AddComponent<SteerHint>();
    // Over the first level's way up, above the snake's start: the card with the keys covers the lowest star,
    // the smaller one lies between that star and the snake. The board stands higher while the on-screen
    // direction buttons show.
    const float cardHeight = keys ? 250.0f : 100.0f;
    hint->restY = keys ? -190.0f : -260.0f;
    // In both layouts this is 170 above restY, half of kHudPadHeight's 340.
    hint->restYWithPad = keys ? -20.0f : -90.0f;
    GameObject* view = uikit::Box(*holder, "View", {620, 420}, {0, hint->restY});
    view->SetActive(false);
    hint->view = engine::Ref<GameObject>(view);

    // The finger swiping up, toward an arrow that says where to.
    GameObject* gesture = uikit::Box(*view, "Gesture", {200, 260}, {0, cardHeight / 2 + 110});
    uikit::Image(*gesture, "Arrow", "icon_arrow", {100, 100}, {0, 150}, Color(0.33f, 0.6f, 0.96f, 0.8f));
    // The hand sits in a box of its own, so the clip moves it while the arrow beside it stands
    // still.
    GameObject* stroke = uikit::Box(*gesture, "Stroke", {160, 160}, {24, -10});
    uikit::Image(*stroke, "Hand", "hint_hand", {150, 150});
    auto* a = stroke->AddComponent<engine::Animator>();
    a->AddState("Swipe", anim::SwipeUp(1.5f, 130.0f));
    stroke->AddComponent<PlayOnEnable>()->state = "Swipe";

    engine::Image* card =
        uikit::Image(*view, "Card", "ui_card", {600, cardHeight}, {}, Color(0.12f, 0.14f, 0.24f));
    GameObject& c = card->gameObject();
    // With keys the text moves up to 250 / 2 - 46 = 79, near the card's top, to leave room for
    // them; without keys it stays in the middle.
    hint->swipeText = engine::Ref<engine::Text>(
        uikit::Label(c, "Swipe", {540, 60}, 44, Color::White(), {0, keys ? cardHeight / 2 - 46 : 0}));
    // A hint without keys is complete here; its `keys` and `keysText` stay unset, so code that
    // uses them has to allow for that.
    if (!keys) return;
    GameObject* row = uikit::Box(c, "Keys", {560, 170}, {0, -36});
    hint->keys = engine::Ref<GameObject>(row);
    hint->keysText = engine::Ref<engine::Text>(
        uikit::Label(*row, "Or", {520, 44}, 32, Color(0.85f, 0.88f, 0.96f), {0, 60}));
    const char* const wasd[] = {"W", "A", "S", "D"};
    KeyCross(*row, "Letters", {-110, -24}, wasd);
    KeyCross(*row, "Arrows", {110, -24}, nullptr);
}
