#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

// A burst of loose pieces: the pieces rest at their places until the burst starts, fly apart from the blast
// point, and are put back at rest when the effect switches off. The pieces' weights are drawn from the
// effects' stream, so a burst never changes the game's draws.
class Ef_Bomb : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Rigidbody>> rbs;
    std::vector<engine::Vec3> localPositions;
    // The blast point, from the effect's world position.
    engine::Vec3 center;
    float power = 10.0f;
    engine::Ref<engine::AudioSource> audioSource;
    bool ignoreForceX = false;
    bool ignoreForceY = false;
    bool ignoreForceZ = false;
    float forceFactorX = 1.0f;
    float forceFactorY = 1.0f;
    float forceFactorZ = 1.0f;
    // Raised once when a burst has ended, then cleared.
    engine::Event<Ef_Bomb*> eventOnFinished;

    void SetBombCenter(engine::Vec3 worldPos);
    // Starts the burst; it ends after `disableTime` seconds (0.5 when not above 0).
    void StartDeadEffect(float disableTime);
    // The same with every piece in one of `colors` and a new `power`.
    void StartDeadEffect(const std::vector<engine::Color>& colors, float disableTime, float power);
    // Switches the effect off and puts the pieces back at rest.
    void InvokeDisable();
    void Reset();

  protected:
    void Start() override { SetUp(); }

  private:
    void SetUp();
    bool mSetUp = false;
};
