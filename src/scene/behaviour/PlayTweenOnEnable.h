#pragma once

#include <functional>

#include "framework/QxPlayTween.h"
#include "platform/Component.h"
#include "platform/Object.h"

// Plays a play-tween forward every time its object is switched on: a panel that slides in whenever it shows.
// `prepare` runs first (it sets where the motion ends, which may depend on the screen's layout).
class PlayTweenOnEnable : public engine::Component {
  public:
    engine::Ref<QxTool::QxPlayTween> play;
    std::function<void()> prepare;

  protected:
    void OnEnable() override {
        if (prepare) prepare();
        if (play) play->Play(true);
    }
};
