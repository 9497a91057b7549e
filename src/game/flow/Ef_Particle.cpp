/*
 * Runs a group of child emitters through one timed activation. Awake collects them and takes over
 * their start; each OnEnable resets the clock and plays them. Update then ends emission at
 * emitTime and switches the object off at activeTime, and OnDisable stops whatever still runs.
 */
#include "game/flow/Ef_Particle.h"

#include "framework/QxTime.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace QxTool {

void Ef_Particle::Awake() {
    std::vector<engine::ParticleEmitter*> found;
    gameObject().GetComponentsInChildren<engine::ParticleEmitter>(found, true);
    if (found.empty()) {
        engine::Log::Warning("===========-=-=-", this);
        gameObject().scene().Destroy(this);
        return;
    }
    for (engine::ParticleEmitter* e : found) {
        // The effect decides when its emitters play.
        e->playOnEnable = false;
        e->simulateByOwner = ignoreTimeScale;
        mEmitters.emplace_back(e);
    }
    isInit = true;
    if (!playOnAwake) gameObject().SetActive(false);
}

void Ef_Particle::OnEnable() {
    // isInit stays false when Awake found no emitter, so such an effect does nothing here.
    if (!isInit) return;
    timeParam = 0.0f;
    Play();
    // With the defaults, emission ends at 0.5 s and the object goes off at 1.0 s, which leaves the
    // last particles half a second to fade.
    activeTime = activeDelay + emitTime;
    // Without a new start mark, the first Simulate would jump ahead by all the time the object
    // spent switched off.
    timeAtLastFrame = QxTime::time();
}

void Ef_Particle::Play() {
    for (const auto& ref : mEmitters) {
        engine::ParticleEmitter* e = ref.get();
        if (!e) continue;
        e->simulateByOwner = ignoreTimeScale;
        e->Play();
    }
    isEmit = true;
    gameObject().SetActive(true);
}

void Ef_Particle::Update() {
    curFrame += 1.0f;
    if (!isLoop) {
        timeParam += ignoreTimeScale ? QxTime::deltaTime() : engine::Time::deltaTime();
        // isEmit makes this happen once per activation, although timeParam stays past emitTime on
        // the following frames.
        if (isEmit && timeParam >= emitTime) {
            isEmit = false;
            for (const auto& ref : mEmitters)
                if (ref) ref->emitting(false);
        }
    }
    if (ignoreTimeScale) {
        // The particles already out finish their flight on the framework clock too.
        const float now = QxTime::time();
        const float dt = now - timeAtLastFrame;
        timeAtLastFrame = now;
        for (const auto& ref : mEmitters)
            if (ref) ref->Simulate(dt);
    }
    if (!isLoop && timeParam >= activeTime) gameObject().SetActive(false);
}

void Ef_Particle::OnDisable() {
    for (const auto& ref : mEmitters)
        if (ref) ref->Stop();
}

}  // namespace QxTool
