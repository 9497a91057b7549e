#include "scene/GameScene.h"

#include <string>

#include "ads/AdListener.h"
#include "ads/AdManager.h"
#include "framework/ActivePoolManager.h"
#include "framework/QxTime.h"
#include "game/board/AxisManager.h"
#include "game/board/MapManager.h"
#include "game/flow/CamFollow.h"
#include "game/flow/CameraCtrl.h"
#include "game/flow/FeverManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/FxManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/HintRoute.h"
#include "game/flow/MusicCtrl.h"
#include "game/snake/SObj_Char.h"
#include "game/snake/SwipeTools.h"
#include "platform/Camera.h"
#include "platform/CameraShake.h"
#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scene/AdsContent.h"
#include "scene/BoardContent.h"
#include "scene/HudContent.h"
#include "scene/InterfaceContent.h"
#include "scene/audio/GameSounds.h"
#include "scene/behaviour/BoardFit.h"
#include "scene/kit/SceneKit.h"
#include "scene/kit/UiKit.h"
#include "scene/pictures/Pictures.h"
#include "ui/UIGameBG.h"
#include "ui/UIPanelManager.h"

using engine::GameObject;

namespace {
// The one copy of the options, which the setter writes and the getter reads. As a static local it
// is created on first use, so it does not depend on the order in which globals are set up.
GameSceneOptions& Options() {
    static GameSceneOptions options;
    return options;
}

void RegisterAllPictures() {
    RegisterPictures();
    // Every character is drawn in its own colours; once a run, so that a scene built again (the hint's)
    // draws with the pictures made already.
    const SObj_Char* chars = SObj_Char::instance();
    for (int i = 0; i < chars->Count(); ++i)
        if (!engine::Sprites::Get(chars->GetCharByIndex(i).head))
            RegisterCharacterPictures(chars->GetCharByIndex(i));
}
// The camera's shake presets; offsets in screen pixels, turns in degrees.
std::vector<CameraCtrl::ShakeParams> CameraShakes() {
    CameraCtrl::ShakeParams brick;
    // A brick breaking: a short, light knock of the board; the panels stay still.
    brick.name = "BrickBreak";
    brick.numberOfShakes = 5;
    brick.shakeAmount = {7.0f, 6.0f, 0.0f};
    brick.rotationAmount = {0.0f, 0.0f, 0.0f};
    brick.distance = 1.0f;
    brick.speed = 16.0f;
    brick.decay = 0.3f;
    brick.guiShakeModifier = 0.0f;
    return {brick};
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
    // Has to come before the objects are built, since builders look sprites up by name as they
    // run, as the backgrounds do with "bg_1" to "bg_5".
    RegisterAllPictures();
    RegisterPictureLibrary(scene);
    // The whole scene is built under one root, so that nothing wakes before everything exists and managers
    // find each other however they are ordered.
    scene.Create("Game", nullptr, [](GameObject& root) {
        engine::Scene& s = root.scene();
        s.Create("Managers", &root, [](GameObject& m) {
            m.AddComponent<FlowManager>();
            m.AddComponent<GamePlayManager>();
            m.AddComponent<AxisManager>();
            m.AddComponent<QxTool::ActivePoolManager>();
            m.AddComponent<FxManager>();
            m.AddComponent<FeverManager>();
            m.AddComponent<AdManager>();
            m.AddComponent<AdListener>();
            auto* music = m.AddComponent<MusicCtrl>();
            music->menuSound = "menu";
            music->gamePlayMusic = {"play_1", "play_2", "play_3"};
        });
        BuildSoundManager(root);
        GameObject* camera = s.Create("Camera", &root, [](GameObject& c) {
            c.AddComponent<CamFollow>();
            c.AddComponent<engine::Camera>();
            c.AddComponent<engine::CameraShake>();
            c.AddComponent<CameraCtrl>()->shakes = CameraShakes();
        });
        s.Create("Swipe", &root, [](GameObject& g) { g.AddComponent<SwipeTools>(); });
        // Filled in by the canvas builder below, which captures them by reference, and used again
        // after the interface is built. This relies on CreateUI running its builder before it
        // returns.
        engine::CanvasScaler* boardScaler = nullptr;
        BoardFit* fit = nullptr;
        s.CreateUI("GameCanvas", &root, [&](GameObject& canvas) {
            auto* scaler = canvas.AddComponent<engine::CanvasScaler>();
            scaler->expand = true;
            boardScaler = scaler;
            // One background per part; the one of the part being played shows.
            GameObject* bgs = uikit::Stretched(canvas, "Backgrounds");
            auto* partBg = bgs->AddComponent<UIGameBG>();
            // Parts count from 1 but the list from 0, so part 3 shows "bg_3" and is gosBg[2]. They
            // must be added in order. Part 1 starts out visible and the others off.
            for (int part = 1; part <= 5; ++part) {
                auto* img =
                    uikit::Stretched(*bgs, "Bg" + std::to_string(part))->AddComponent<engine::Image>();
                img->sprite(engine::Sprites::Get("bg_" + std::to_string(part)));
                img->raycastTarget = false;
                img->gameObject().SetActive(part == 1);
                partBg->gosBg.emplace_back(&img->gameObject());
            }
            // The board's area keeps clear of the HUD.
            GameObject* area = canvas.scene().CreateUI("BoardArea", &canvas);
            area->sizeDelta({0, 0});
            area->localScale({0.92f, 0.92f, 1});
            // The camera's world is the board area alone; the backgrounds are siblings of the area
            // and stay outside it.
            camera->GetComponent<engine::Camera>()->world = engine::Ref<GameObject>(area);
            GameObject* board = BuildBoard(*area);
            auto* map = board->GetComponent<MapManager>();
            map->canvasScaler = engine::Ref<engine::CanvasScaler>(scaler);
            fit = area->AddComponent<BoardFit>();
            fit->map = engine::Ref<MapManager>(map);
        });
        GameObject* ui = BuildInterface(root);
        fit->boardCanvas = engine::Ref<engine::CanvasScaler>(boardScaler);
        fit->uiCanvas = engine::Ref<engine::CanvasScaler>(ui->GetComponent<engine::CanvasScaler>());
        // Looked up by path, so renaming or moving any object between Panels and Pad means
        // changing this string as well.
        fit->pad = engine::Ref<GameObject>(ui->Find("Panels/GamePlayPanel/PadHolder/Pad"));
        // The top bar and the pad each get 8 units of air beyond their own height.
        fit->topUnits = kHudTopBar + 8.0f;
        fit->bottomUnits = 24.0f;
        fit->padUnits = kHudPadHeight + 8.0f;
    });
    BuildHouseAds(scene);
    QxTool::QxTime::mInst();
}

// Replaces the options as a whole, so a caller who wants to change one field starts from
// GetGameSceneOptions.
void SetGameSceneOptions(const GameSceneOptions& options) {
    Options() = options;
}

// Returns a reference to the shared object, not a copy: a later SetGameSceneOptions shows through
// it.
const GameSceneOptions& GetGameSceneOptions() {
    return Options();
}

namespace {
// The scene as a run of the command line starts it: built, its Starts run, the start screen opened.
void BuildOpenScene(engine::Scene& scene) {
    BuildGameScene(scene);
    scene.RunPendingStarts();
    // Every panel has registered; the start screen takes the screen from the HUD.
    UIPanelManager::OpenPanel("UILevelCtrl");
}

// The hint's route: the scene and the level started exactly as `snakegame --level N --seed S` starts them
// (the proof's seed, a fresh profile, the level before the first frame), so that the proof's keys replay the
// same game; then the hint's panel takes the screen from the HUD.
void BuildHintRoute(engine::Scene& scene) {
    HintRoute::BeginRoute();
    BuildOpenScene(scene);
    if (FlowManager* flow = FlowManager::instance()) flow->PlayLevel(HintRoute::levelId());
    HintRoute::RouteStarted();
    UIPanelManager::OpenPanel("HintPanel");
}

// After the route: the level afresh for the player (or the one a start asked for meanwhile, or the start
// screen), on the player's profile and the run's own random streams.
void BuildHintPlay(engine::Scene& scene) {
    HintRoute::EndRoute();
    BuildOpenScene(scene);
    if (HintRoute::playNext() <= 0) return;
    if (FlowManager* flow = FlowManager::instance()) flow->PlayLevel(HintRoute::playNext());
}
}  // namespace

void RegisterGameScene() {
    engine::Scene::RegisterScene(kGameSceneName, BuildGameScene);
    engine::Scene::RegisterScene(HintRoute::kRouteScene, BuildHintRoute);
    engine::Scene::RegisterScene(HintRoute::kPlayScene, BuildHintPlay);
}

// The order matters: the name must be registered before BuildScene can find it, and the pending
// starts must run before OpenPanel, which needs the panels they register. Registration is done
// here, so callers need no separate call to RegisterGameScene.
engine::Scene& StartGameScene() {
    RegisterGameScene();
    engine::Scene& scene = engine::Scene::Active();
    scene.BuildScene(kGameSceneName);
    scene.RunPendingStarts();
    // Every panel has registered; the start screen takes the screen from the HUD.
    UIPanelManager::OpenPanel("UILevelCtrl");
    return scene;
}
