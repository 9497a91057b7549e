#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class ParticleEmitter;
}

namespace QxTool {

// A particle effect with a lifetime: each activation plays the emitters among its children, stops their
// emission after `emitTime` seconds and switches the object off `activeDelay` seconds later (unless it
// loops). With `ignoreTimeScale` it keeps its own time on the framework clock and advances the emitters
// itself, so it plays on while play is frozen.
class Ef_Particle : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ParticleEmitter>> mEmitters;
    float timeParam = 0.0f;
    bool playOnAwake = false;
    bool isLoop = false;
    float emitTime = 0.5f;
    float activeDelay = 0.5f;
    float activeTime = 0.0f;
    bool ignoreTimeScale = false;
    float timeAtLastFrame = 0.0f;
    float curFrame = 0.0f;
    bool isEmit = false;
    bool isInit = false;

    void Play();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace QxTool
