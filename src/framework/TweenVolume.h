#pragma once

#include "framework/QxTweener.h"
#include "platform/Object.h"

namespace engine {
class AudioSource;
}

namespace QxTool {

// Fades the audio source on its object from `from` to `to`. The source is switched on only while its volume
// is above 0.01, so a source faded out is silent and costs nothing.
class TweenVolume : public QxTweener {
  public:
    float from = 1.0f;
    float to = 1.0f;

    engine::AudioSource* audioSource();
    // The source's volume; 0 without a source.
    float value();
    void value(float v);

    static TweenVolume* Begin(engine::GameObject& go, float duration, float targetVolume);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool) override { value(from * (1.0f - factor) + to * factor); }

  private:
    engine::Ref<engine::AudioSource> mSource;
};

}  // namespace QxTool
