#include "scene/GameScene.h"

#include "board/MapManager.h"
#include "data/AxisManager.h"
#include "data/SObj_Char.h"
#include "flow/CamFollow.h"
#include "flow/FeverManager.h"
#include "flow/FlowManager.h"
#include "flow/FxManager.h"
#include "flow/GamePlayManager.h"
#include "flow/MusicCtrl.h"
#include "framework/ActivePoolManager.h"
#include "framework/QxTime.h"
#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "scene/BoardContent.h"
#include "scene/Pictures.h"
#include "scene/SceneKit.h"
#include "scene/audio/GameSounds.h"
#include "snake/SwipeTools.h"

using engine::GameObject;

namespace {
void RegisterAllPictures() {
    RegisterPictures();
    // Every character is drawn in the hue of its body colour.
    const SObj_Char* chars = SObj_Char::instance();
    for (int i = 0; i < chars->Count(); ++i) {
        _StructChar c = chars->GetCharByIndex(i);
        float h, s, v;
        engine::Color::RGBToHSV(c.bodyCol01, h, s, v);
        RegisterCharacterPictures(c.head, c.body, c.egg, h);
    }
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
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
            auto* music = m.AddComponent<MusicCtrl>();
            music->menuSound = "menu";
            music->gamePlayMusic = {"play_1", "play_2", "play_3"};
        });
        BuildSoundManager(root);
        s.Create("Camera", &root, [](GameObject& c) { c.AddComponent<CamFollow>(); });
        s.Create("Swipe", &root, [](GameObject& g) { g.AddComponent<SwipeTools>(); });
        s.CreateUI("GameCanvas", &root, [](GameObject& canvas) {
            auto* scaler = canvas.AddComponent<engine::CanvasScaler>();
            scaler->expand = true;
            engine::Image* bg = kit::Picture(canvas, "Background", "bg_1", {0, 0}, {});
            bg->gameObject().Stretch();
            // The board's panel keeps a margin from the screen's sides.
            GameObject* area = canvas.scene().CreateUI("BoardArea", &canvas);
            area->sizeDelta({0, 0});
            area->localScale({0.92f, 0.92f, 1});
            GameObject* board = BuildBoard(*area);
            board->GetComponent<MapManager>()->canvasScaler = engine::Ref<engine::CanvasScaler>(scaler);
        });
    });
    QxTool::QxTime::mInst();
}

void RegisterGameScene() {
    engine::Scene::RegisterScene(kGameSceneName, BuildGameScene);
}

engine::Scene& StartGameScene() {
    RegisterGameScene();
    engine::Scene& scene = engine::Scene::Active();
    scene.BuildScene(kGameSceneName);
    scene.RunPendingStarts();
    return scene;
}
