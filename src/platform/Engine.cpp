#include "platform/Engine.h"

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"

namespace engine {

void StepFrame() {
    Time::BeginFrame(Time::fixedFrameTime());
    Scene::Active().RunFrame();
    Input::EndFrame();
}

void ResetAll() {
    // The scene first: its objects may still name statics that are about to be cleared.
    Scene::Active().Clear();
    Statics::ResetAll();
}

}  // namespace engine
