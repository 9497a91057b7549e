#include "scene/GameScene.h"

#include "board/AxisManager.h"
#include "board/MapManager.h"
#include "flow/FlowManager.h"
#include "flow/GamePlayManager.h"
#include "framework/ActivePoolManager.h"
#include "framework/QxTime.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

using engine::GameObject;

void BuildGameScene(engine::Scene& scene) {
    // The whole scene is built under one root, so that nothing wakes before everything exists and managers
    // find each other however they are ordered.
    scene.Create("Game", nullptr, [](GameObject& root) {
        engine::Scene& s = root.scene();
        s.Create("Managers", &root, [](GameObject& m) {
            m.AddComponent<FlowManager>();
            m.AddComponent<GamePlayManager>();
            m.AddComponent<AxisManager>();
            m.AddComponent<QxTool::ActivePoolManager>();
        });
        s.Create("Board", &root, [](GameObject& b) { b.AddComponent<MapManager>(); });
    });
    QxTool::QxTime::mInst();
}

void RegisterGameScene() {
    engine::Scene::RegisterScene(kGameSceneName, BuildGameScene);
}
