/*
 * Fades an audio source found on the same object; the setter also switches the source on or off by
 * its volume, so each step of a fade keeps the two in line.
 */
#include "framework/TweenVolume.h"

#include "platform/Audio.h"

namespace QxTool {

engine::AudioSource* TweenVolume::audioSource() {
    if (!mSource) mSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    return mSource.get();
}

float TweenVolume::value() {
    engine::AudioSource* source = audioSource();
    return source ? source->volume : 0.0f;
}

void TweenVolume::value(float v) {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    source->volume = v;
    source->ApplyVolume();
    // The limit itself counts as off: 0.01 disables the source, and a fade-in enables it once it
    // passes that.
    source->enabled(v > 0.01f);
}

TweenVolume* TweenVolume::Begin(engine::GameObject& go, float duration, float targetVolume) {
    TweenVolume* comp = QxTweener::Begin<TweenVolume>(go, duration);
    comp->from = comp->value();
    comp->to = targetVolume;
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}

}  // namespace QxTool
