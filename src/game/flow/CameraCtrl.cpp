/*
 * Keeps named shake presets and plays them on a camera shake component. Start registers the
 * presets of this object, Shake looks one up by name and copies its values to the shaker, and
 * OnDestroy empties the table. Presets and shaker sit in one static state, shared by all
 * instances.
 */
#include "game/flow/CameraCtrl.h"

#include "platform/CameraShake.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Statics.h"

namespace {
struct CameraState {
    std::map<std::string, CameraCtrl::ShakeParams> presets;
    engine::Ref<engine::CameraShake> shaker;
};
CameraState& State() {
    static CameraState state;
    // The reset replaces the whole state, so neither presets nor the shaker reference carry over.
    ENGINE_REGISTER_STATIC_RESET([] { State() = CameraState{}; });
    return state;
}
}  // namespace

std::map<std::string, CameraCtrl::ShakeParams>& CameraCtrl::dictShakes() {
    return State().presets;
}

// The first preset of a name wins; a later one is dropped with a warning.
void CameraCtrl::AddShake(const ShakeParams& pars) {
    auto& presets = dictShakes();
    if (presets.count(pars.name) > 0) {
        engine::Log::Warning("already this share : " + pars.name);
        return;
    }
    presets.emplace(pars.name, pars);
}

// The result points into the map and holds until Destroy clears it; adding presets does not move
// existing entries.
const CameraCtrl::ShakeParams* CameraCtrl::GetShake(const std::string& name) {
    auto& presets = dictShakes();
    auto it = presets.find(name);
    if (it == presets.end()) {
        engine::Log::Warning("not found shake : " + name);
        return nullptr;
    }
    return &it->second;
}

engine::CameraShake* CameraCtrl::shaker() {
    CameraState& s = State();
    if (!s.shaker)
        s.shaker =
            engine::Ref<engine::CameraShake>(engine::Scene::Active().FindObjectOfType<engine::CameraShake>());
    return s.shaker.get();
}

void CameraCtrl::Shake(const std::string& shakeName, std::function<void()> callback) {
    const ShakeParams* p = GetShake(shakeName);
    if (!p) return;
    engine::CameraShake* shake = shaker();
    if (!shake) {
        engine::Log::Warning("CameraCtrl: no camera shake for " + shakeName);
        // With no shaker the callback runs at once, so a caller waiting for the end of the shake
        // can go on. An unknown preset returns earlier, without calling it.
        if (callback) callback();
        return;
    }
    engine::CameraShake::Params params;
    params.numberOfShakes = p->numberOfShakes;
    params.shakeAmount = p->shakeAmount;
    params.rotationAmount = p->rotationAmount;
    params.distance = p->distance;
    params.speed = p->speed;
    params.decay = p->decay;
    params.guiShakeModifier = p->guiShakeModifier;
    params.multiplyByTimeScale = p->multiplyByTimeScale;
    shake->Shake(params, std::move(callback));
}

void CameraCtrl::Destroy() {
    dictShakes().clear();
}

void CameraCtrl::Awake() {
    CameraState& s = State();
    // The component on this object is taken when no shaker is held yet, which spares shaker() the
    // scene search.
    if (!s.shaker)
        if (auto* own = GetComponent<engine::CameraShake>()) s.shaker = engine::Ref<engine::CameraShake>(own);
}

void CameraCtrl::Start() {
    for (const ShakeParams& p : shakes)
        AddShake(p);
}

void CameraCtrl::OnDestroy() {
    // A scene built again registers its presets again.
    Destroy();
}
