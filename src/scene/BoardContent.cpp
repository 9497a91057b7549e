#include "scene/BoardContent.h"

#include <cmath>

#include "framework/QxFindObj.h"
#include "framework/ResourcesManager.h"
#include "game/board/Brick.h"
#include "game/board/Coin.h"
#include "game/board/Door.h"
#include "game/board/Edge.h"
#include "game/board/Edge_Light.h"
#include "game/board/Food.h"
#include "game/board/FoodRandom.h"
#include "game/board/MapManager.h"
#include "game/board/ResManager.h"
#include "game/board/Star.h"
#include "game/items/Item.h"
#include "game/items/ItemCreater.h"
#include "game/snake/SnakeCtrl.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/VisualStateMachine.h"
#include "scene/CrossHairContent.h"
#include "scene/EffectPools.h"
#include "scene/SnakeContent.h"
#include "scene/behaviour/PlayOnEnable.h"
#include "scene/kit/Animations.h"
#include "scene/kit/SceneKit.h"
#include "scene/kit/UiKit.h"

using engine::Color;
using engine::GameObject;

namespace {
// Elements stand on the corner of their cell; their pictures sit at the cell's centre.
template <class T>
T* MakeElement(GameObject& go, const std::string& sprite, float size, const std::string& sound) {
    auto* e = go.AddComponent<T>();
    e->imgIcon = engine::Ref<engine::Image>(kit::Picture(go, "Icon", sprite, {size, size}));
    e->soundOnPlayerCollion = sound;
    return e;
}

// Timed elements blink out at the end of their life and pop in when they appear.
void AddLifeAnimations(GameObject& go) {
    auto* a = go.AddComponent<engine::Animator>();
    a->AddState("Fade", anim::Fade(3.0f));
    a->AddState("Pop", anim::Pop(0.25f));
    go.AddComponent<PlayOnEnable>()->state = "Pop";
}

void BuildBrick(GameObject& go) {
    // No brick carries a BrickProperty: no level gives one a value, and a board full of idle timers would
    // each be stepped every frame. A brick that should grow gets the component added.
    auto* brick = MakeElement<Brick>(go, "brick", 124, "");
    // Over the brick's picture at the cell's centre, at its own size.
    engine::Text* count = uikit::Label(go, "Count", {120, 120}, 56, Color::White(), {64, 64});
    count->bestFit = false;
    count->outline = true;
    count->outlineColor = Color(0, 0, 0, 0.45f);
    brick->txtCount = engine::Ref<engine::Text>(count);
}

void BuildFood(GameObject& go) {
    auto* food = MakeElement<Food>(go, "food", 100, "eat");
    food->imgIcon->color(Color(1.0f, 0.85f, 0.55f));
    AddLifeAnimations(go);
}

void BuildRandomFood(GameObject& go) {
    MakeElement<FoodRandom>(go, "food", 100, "eat");
    AddLifeAnimations(go);
}

void BuildCoin(GameObject& go) {
    MakeElement<Coin>(go, "coin", 92, "coin");
    AddLifeAnimations(go);
}

struct ItemKind {
    Item::Type type;
    const char* icon;
    const char* sound;
    float size;
};

// The item objects of the spawner: one for every type that has a row in the item table, each with its icon,
// its size (the super food and the big coin are bigger than plain food and coins) and the sound played when
// the snake takes it.
const ItemKind kItemKinds[] = {
    {Item::Type::CrossHair, "icon_crosshair", "crosshair", 104},
    {Item::Type::ForcePotion, "icon_hammer", "item_take", 104},
    {Item::Type::SuperFood, "food", "eat", 128},
    {Item::Type::Lightning, "icon_lightning", "lightning", 104},
    {Item::Type::GlobalCrash, "icon_globalcrash", "bomb", 104},
    {Item::Type::Magnet, "icon_magnet", "magnet", 104},
    {Item::Type::FoodEffectMultiple, "icon_clover", "item_take", 104},
    {Item::Type::ItemLimitCount, "icon_drip", "item_take", 104},
    {Item::Type::CollectAll, "icon_windmill", "item_take", 104},
    {Item::Type::BigCoin, "coin", "coin", 120},
};

void BuildRotMap(engine::VisualStateMachine& fsm, MapManager& map, GameObject& board) {
    // The rebuild comes first and the spin is only a show: the old snake must not act during the transition
    // (a snake that died would die again and turn the restart into a failure).
    const float seconds = 0.4f;
    engine::Ref<MapManager> mapRef(&map);
    engine::Ref<GameObject> boardRef(&board);
    engine::VisualState rot;
    rot.enter = [mapRef](engine::VisualStateMachine&) {
        if (mapRef) mapRef->Load();
    };
    rot.update = [boardRef, seconds](engine::VisualStateMachine& f, float) {
        if (!boardRef) return;
        float k = engine::Clamp01(f.stateTime() / seconds);
        float ease = 1.0f - (1.0f - k) * (1.0f - k) * (1.0f - k);
        boardRef->localRotation(-90.0f * (1.0f - ease));
        float s = 0.7f + 0.3f * ease;
        boardRef->localScale({s, s, 1});
        if (k >= 1.0f) f.SetState("Idle");
    };
    rot.exit = [boardRef](engine::VisualStateMachine&) {
        if (!boardRef) return;
        boardRef->localRotation(0.0f);
        boardRef->localScale({1, 1, 1});
    };
    fsm.AddState("RotMap", rot);
    fsm.AddState("Idle", {});
}

void BuildEdge(GameObject& content, MapManager& map) {
    engine::Scene& s = content.scene();
    GameObject* edgeGo = s.CreateUI("Edge", &content, [](GameObject& go) {
        go.pivot({0, 0});
        auto* edge = go.AddComponent<Edge>();
        // The board's panel reaches a little beyond the cells.
        engine::Image* frame = kit::Picture(go, "Frame", "stone", {0, 0});
        frame->sliced = true;
        frame->gameObject().Stretch(-18, -18, -18, -18);
        edge->imgIcon = engine::Ref<engine::Image>(frame);
        GameObject* cam = go.scene().CreateUI("CamPos", &go);
        cam->anchors({0.5f, 0.5f}, {0.5f, 0.5f});
        edge->camPos = engine::Ref<GameObject>(cam);
        // A light on each border follows the head along it.
        struct Side {
            const char* name;
            engine::Vec2 anchor;
            bool horizontal;
        };
        for (const Side& side : {Side{"LightTop", {0.5f, 1}, true}, Side{"LightBottom", {0.5f, 0}, true},
                                 Side{"LightLeft", {0, 0.5f}, false}, Side{"LightRight", {1, 0.5f}, false}}) {
            GameObject* light = go.scene().CreateUI(side.name, &go);
            light->anchors(side.anchor, side.anchor);
            light->sizeDelta(side.horizontal ? engine::Vec2{320, 40} : engine::Vec2{40, 320});
            auto* img = light->AddComponent<engine::Image>();
            img->sprite(engine::Sprites::Get("glow"));
            img->color(Color(1.0f, 0.95f, 0.6f, 0.0f));
            img->raycastTarget = false;
            auto* l = light->AddComponent<Edge_Light>();
            l->isHor = side.horizontal;
            l->imgIcon = engine::Ref<engine::Image>(img);
            // Visible within two and a half cells of the border, in board units.
            l->maxDis = 2.5f * 128.0f;
            l->boardUnits = true;
        }
    });
    map.edge = engine::Ref<Edge>(edgeGo->GetComponent<Edge>());
}
}  // namespace

void RegisterPictureLibrary(engine::Scene& scene) {
    GameObject* lib = scene.CreateTemplate("ResManager", [](GameObject& go) {
        auto* r = go.AddComponent<ResManager>();
        std::string error;
        auto text = engine::Assets::LoadText(ResManager::kAssetPath, &error);
        auto file = engine::Assets::Resolve(ResManager::kAssetPath);
        if (!text || !r->LoadFrom(*text, file ? file->string() : ResManager::kAssetPath, error))
            engine::Log::Error(error);
    });
    engine::Assets::RegisterObject("QxPrefab/ResManager", lib);
    GameObject* registry = scene.CreateTemplate("ResourcesManager", [](GameObject& go) {
        auto* r = go.AddComponent<QxTool::ResourcesManager>();
        r->templates.push_back({"ResManager", "QxPrefab/ResManager"});
    });
    engine::Assets::RegisterObject(QxTool::ResourcesManager::thisTemplate, registry);
}

GameObject* BuildBoard(GameObject& canvas) {
    engine::Scene& scene = canvas.scene();
    GameObject* brickTpl = scene.CreateTemplate("Brick", BuildBrick);
    GameObject* foodTpl = scene.CreateTemplate("Food", BuildFood);
    GameObject* coinTpl = scene.CreateTemplate("Coin", BuildCoin);
    // A new coin starts off the board, like one from the pool: the map shows it unless a brick hides it, and
    // a hidden coin must not age (or vanish) before its brick breaks.
    coinTpl->SetActive(false);

    return scene.CreateUI("Board", &canvas, [=](GameObject& board) {
        engine::Scene& s = board.scene();
        board.sizeDelta({0, 0});
        auto* map = board.AddComponent<MapManager>();
        auto* fsm = board.AddComponent<engine::VisualStateMachine>();
        map->pmFSM = engine::Ref<engine::VisualStateMachine>(fsm);
        BuildRotMap(*fsm, *map, board);
        map->prbBrick = engine::Ref<Brick>(brickTpl->GetComponent<Brick>());
        map->prbFood = engine::Ref<Food>(foodTpl->GetComponent<Food>());
        map->prbCoin = engine::Ref<Coin>(coinTpl->GetComponent<Coin>());

        GameObject* content = s.Create("Content", &board);
        map->child = engine::Ref<GameObject>(content);
        BuildEdge(*content, *map);

        GameObject* foods = s.Create("Foods", content);
        map->parentFood = engine::Ref<GameObject>(foods);
        GameObject* firstFood = s.Create("RandomFood", foods, BuildRandomFood);
        firstFood->SetActive(false);
        map->rangeFood = engine::Ref<FoodRandom>(firstFood->GetComponent<FoodRandom>());

        GameObject* fixtures = s.Create("Fixtures", content);
        GameObject* door =
            s.Create("Door", fixtures, [](GameObject& go) { MakeElement<Door>(go, "door", 120, "door"); });
        map->door = engine::Ref<Door>(door->GetComponent<Door>());
        engine::Ref<Star>* stars[] = {&map->star01, &map->star02, &map->star03};
        for (int i = 0; i < 3; ++i) {
            GameObject* star = s.Create("Star0" + std::to_string(i + 1), fixtures, [](GameObject& go) {
                MakeElement<Star>(go, "star", 108, "star");
                auto* a = go.AddComponent<engine::Animator>();
                a->AddState("Pop", anim::Pop(0.3f));
                go.AddComponent<PlayOnEnable>()->state = "Pop";
            });
            *stars[i] = engine::Ref<Star>(star->GetComponent<Star>());
        }

        GameObject* bricks = s.Create("Bricks", content, [](GameObject& go) {
            go.AddComponent<QxFindObj>()->findName = "Bricks";
            go.AddComponent<engine::Animator>()->AddState("Bricks_Shake", anim::Shake(0.5f, 14.0f));
        });
        map->parentBrick = engine::Ref<GameObject>(bricks);

        GameObject* items = s.Create("Items", content, [](GameObject& go) {
            auto* creater = go.AddComponent<ItemCreater>();
            creater->autoCreate = true;
            for (const ItemKind& kind : kItemKinds) {
                GameObject* itemGo = go.scene().Create(ToString(kind.type), &go, [kind](GameObject& ig) {
                    // A soft halo under the icon tells a power-up from plain food and coins.
                    kit::Picture(ig, "Halo", "glow", {150, 150}, kit::kCellCentre, Color(1.0f, 0.95f, 0.7f));
                    auto* item = MakeElement<Item>(ig, kind.icon, kind.size, kind.sound);
                    item->iTp = kind.type;
                    AddLifeAnimations(ig);
                });
                itemGo->SetActive(false);
                creater->allItem.push_back(itemGo->GetComponent<Item>());
            }
        });
        (void)items;

        map->charCtrl = engine::Ref<SnakeCtrl>(BuildSnake(*content));
        BuildEffectPools(board);
        BuildCrossHairs(board);
    });
}
