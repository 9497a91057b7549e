/*
 * Shakes the camera by swinging it out and back along random targets, with any number of shakes
 * running at once. Shake queues one and wakes the component, Update moves each through its swings,
 * and Publish writes their sum to the Camera on the same object. The component sleeps while no
 * shake is left. Callbacks run after the list and the camera are up to date, because they may call
 * back in here.
 */
#include "platform/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace engine {

void CameraShake::NextSwing(Running& s) {
    // Every swing goes to the other side of the last one, a random part (half to all) of its strength.
    s.side = -s.side;
    RandomStream& random = Random::Effects();
    // Each call draws its own random number: amount 0.4 at strength 0.5 gives 0.1 to 0.2.
    auto reach = [&](float amount) { return amount * s.strength * (0.5f + 0.5f * random.value()); };
    s.target =
        Vec3{reach(s.params.shakeAmount.x), reach(s.params.shakeAmount.y), reach(s.params.shakeAmount.z)} *
        s.side;
    // The sideways direction is mixed a little, so that swings do not all lie on one line.
    if (random.value() < 0.5f) s.target.y = -s.target.y;
    s.turn = reach(s.params.rotationAmount.z) * s.side;
}

void CameraShake::Shake(const Params& params, std::function<void()> onFinished) {
    // Also keeps Update from dividing by a zero distance. The callback still runs, at once, so a
    // caller waiting for the end is not left hanging.
    if (params.numberOfShakes <= 0 || params.distance <= 0.0f || params.speed <= 0.0f) {
        if (onFinished) onFinished();
        return;
    }
    Running s;
    s.params = params;
    s.onFinished = std::move(onFinished);
    s.side = Random::Effects().value() < 0.5f ? 1.0f : -1.0f;
    NextSwing(s);
    mShakes.push_back(std::move(s));
    Sleep(false);
}

void CameraShake::StopAll() {
    std::vector<Running> ended;
    // Emptied before the callbacks run, so a shake started by one of them goes into the fresh list
    // and its wake-up is not undone by the Sleep below.
    ended.swap(mShakes);
    Sleep(true);
    Publish();
    for (Running& s : ended)
        if (s.onFinished) s.onFinished();
}

void CameraShake::Update() {
    if (mShakes.empty()) return;
    std::vector<std::function<void()>> finished;
    for (Running& s : mShakes) {
        const float dt = s.params.multiplyByTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime();
        // Progress counts swings, each lasting distance / speed seconds: distance 2 at speed 10
        // takes 0.2 s.
        s.progress += dt * s.params.speed / s.params.distance;
        // A long frame may finish several swings; progress 2.3 counts two and carries 0.3 over.
        // With decay 0.2 the strength runs 1, 0.8, 0.64 times its start.
        while (s.progress >= 1.0f && s.swing < s.params.numberOfShakes) {
            s.progress -= 1.0f;
            ++s.swing;
            s.strength *= 1.0f - std::clamp(s.params.decay, 0.0f, 1.0f);
            if (s.swing < s.params.numberOfShakes) NextSwing(s);
        }
        if (s.swing >= s.params.numberOfShakes) finished.push_back(std::move(s.onFinished));
    }
    std::erase_if(mShakes, [](const Running& s) { return s.swing >= s.params.numberOfShakes; });
    if (mShakes.empty()) Sleep(true);
    Publish();
    // Callbacks last: one may start another shake.
    for (auto& fn : finished)
        if (fn) fn();
}

void CameraShake::Publish() {
    auto* cam = GetComponent<Camera>();
    if (!cam) return;
    // Rebuilt from zero each time, so overlapping shakes add up without drifting and an empty list
    // puts the camera back to rest.
    cam->shakeOffset = cam->guiShakeOffset = {};
    cam->shakeRotation = cam->guiShakeRotation = 0.0f;
    for (const Running& s : mShakes) {
        // Out and back within each swing.
        const float k = std::sin(kPi * s.progress);
        // k is 0 at both ends of a swing and 1 in the middle, so changing the target between
        // swings causes no jump.
        cam->shakeOffset += s.target * k;
        cam->shakeRotation += s.turn * k;
        cam->guiShakeOffset += s.target * (k * s.params.guiShakeModifier);
        cam->guiShakeRotation += s.turn * k * s.params.guiShakeModifier;
    }
}

}  // namespace engine
