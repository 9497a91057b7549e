/*
 * Start launches a routine that waits, then loads the named scene.
 */
#include "framework/LoadScene.h"

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace QxTool {

namespace {
// `name` is taken by value so the coroutine owns it across the wait.
engine::Routine WaitAndLoad(engine::Scene* scene, std::string name, float delay) {
    co_await engine::WaitForSeconds{delay};
    scene->LoadScene(name);
}
}  // namespace

void LoadScene::Start() {
    StartRoutine(WaitAndLoad(&gameObject().scene(), sceneName, delayTime));
}

}  // namespace QxTool
