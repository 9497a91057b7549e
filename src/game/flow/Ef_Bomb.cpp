/*
 * Throws a set of rigid bodies away from a blast point and later puts them back for the next
 * burst. SetUp gathers the bodies and their rest places once, on Start or on the first burst,
 * whichever comes first. StartDeadEffect switches physics on, gives each body one impulse and sets
 * a timer; the timer runs InvokeDisable, which hides the object, calls Reset and then tells the
 * listeners.
 */
#include "game/flow/Ef_Bomb.h"

#include <algorithm>
#include <cmath>

#include "framework/SoundManager.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"

void Ef_Bomb::SetUp() {
    if (mSetUp) return;
    mSetUp = true;
    if (rbs.empty()) {
        std::vector<engine::Rigidbody*> found;
        gameObject().GetComponentsInChildren<engine::Rigidbody>(found, true);
        for (engine::Rigidbody* rb : found)
            rbs.emplace_back(rb);
    }
    // localPositions[i] belongs to rbs[i], so a null body still gets a zero entry to keep the two
    // lists in step for Reset.
    if (localPositions.empty()) {
        localPositions.reserve(rbs.size());
        for (const auto& rb : rbs)
            localPositions.push_back(rb ? rb->gameObject().localPosition() : engine::Vec3{});
    }
    if (!audioSource) audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    // The pieces rest until a burst throws them.
    for (const auto& rb : rbs)
        if (rb) rb->simulated(false);
}

void Ef_Bomb::SetBombCenter(engine::Vec3 worldPos) {
    // Kept as an offset, so the blast point moves along with the effect until the burst adds the
    // position back.
    center = worldPos - gameObject().position();
}

void Ef_Bomb::StartDeadEffect(float disableTime) {
    SetUp();
    gameObject().SetActive(true);
    // A burst started again before its end starts over.
    CancelInvoke();
    if (audioSource) QxTool::SoundManager::PlaySound(audioSource.get());
    const engine::Vec3 blast = gameObject().position() + center;
    for (const auto& ref : rbs) {
        engine::Rigidbody* rb = ref.get();
        if (!rb) continue;
        // The mass lies between 0.1 and 0.4; under the same impulse a lighter piece leaves faster,
        // which spreads the pieces out.
        rb->mass = 0.1f + 0.3f * engine::Random::Effects().value();
        rb->simulated(true);
        const engine::Vec3 d = rb->gameObject().position() - blast;
        const float len = d.Length();
        // A piece exactly on the blast point has no direction; the zero vector avoids a division
        // by zero and leaves it without a push.
        const engine::Vec3 dir = len > 0.0f ? d / len : engine::Vec3{};
        auto axis = [](float direction, float distance, float factor, bool ignore) {
            // The push weakens with the distance along its own axis, held between 1 and 10. For d
            // = (3, 4, 0) the direction is (0.6, 0.8, 0), so with factors of 1 the force is 0.2 on
            // x and y, and a power of 10 makes it 2.
            return ignore ? 0.0f : direction * factor / std::clamp(std::fabs(distance), 1.0f, 10.0f);
        };
        const engine::Vec3 force{axis(dir.x, d.x, forceFactorX, ignoreForceX),
                                 axis(dir.y, d.y, forceFactorY, ignoreForceY),
                                 axis(dir.z, d.z, forceFactorZ, ignoreForceZ)};
        rb->AddForce(force * power, engine::Rigidbody::ForceMode::Impulse);
    }
    Invoke([this] { InvokeDisable(); }, disableTime > 0.0f ? disableTime : 0.5f);
}

void Ef_Bomb::StartDeadEffect(const std::vector<engine::Color>& colors, float disableTime, float newPower) {
    // The new power stays in the field, so later bursts started without a power use it too.
    power = newPower;
    SetUp();
    if (!colors.empty()) {
        for (const auto& ref : rbs) {
            if (!ref) continue;
            // With 4 colors a draw of 0.6 gives index 2; a draw of 1.0 would give 4, which the
            // minimum brings back to 3.
            const size_t pick = std::min(
                colors.size() - 1, static_cast<size_t>(engine::Random::Effects().value() * colors.size()));
            if (auto* img = ref->gameObject().GetComponent<engine::Image>()) img->color(colors[pick]);
        }
    }
    StartDeadEffect(disableTime);
}

void Ef_Bomb::InvokeDisable() {
    gameObject().SetActive(false);
    Reset();
    // Once per burst: whoever waits for this one hears of it once.
    engine::Event<Ef_Bomb*> listeners;
    // The list is emptied before the raise, so a handler that subscribes again while it runs is
    // kept for the next burst.
    std::swap(listeners, eventOnFinished);
    listeners.Raise(this);
}

void Ef_Bomb::Reset() {
    for (size_t i = 0; i < rbs.size(); ++i) {
        engine::Rigidbody* rb = rbs[i].get();
        if (!rb) continue;
        rb->simulated(false);
        engine::GameObject& piece = rb->gameObject();
        if (i < localPositions.size()) piece.localPosition(localPositions[i]);
        piece.localRotation(0.0f);
    }
}
