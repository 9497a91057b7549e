#pragma once

#include <string>

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace engine {
class Text;
}

// Sits on the HUD: on the first level's first few starts (counted in the profile, restarts included), a
// hand shows the swipe that steers the snake, and in a window the keys that do, until the first turn asked
// for (a swipe, a key, an on-screen button). It shows only while the level plays (a paused game rests
// under its panel) and never on other levels.
class SteerHint : public engine::Component {
  public:
    // The starts of the first level that teach.
    static constexpr int kTeachingStarts = 3;
    static inline engine::Ref<SteerHint> instance;

    engine::Ref<engine::GameObject> view;
    // The keys' part of the hint; null where the player has no keyboard.
    engine::Ref<engine::GameObject> keys;
    engine::Ref<engine::Text> swipeText;
    engine::Ref<engine::Text> keysText;
    // Where the view stands, clear of the snake's start: the on-screen direction buttons, while they show,
    // push the board up.
    float restY = 0.0f;
    float restYWithPad = 0.0f;

    // The hint's texts while it shows ("Swipe to steer or use the keys" in the run's language), "" while it
    // is off.
    std::string ShownText() const;
    void OnState(E_FlowState state);
    void Place(bool padShown);

    // Asleep while no hint shows.
    SteerHint() { Sleep(true); }

  protected:
    void Awake() override { instance = engine::Ref<SteerHint>(this); }
    void Start() override;
    // After every Update: a key read by the snake this frame has turned it already.
    void LateUpdate() override;

  private:
    // Shows the view while this start teaches and the level plays.
    void Refresh();
    // A board was reset: the next Play is a start of a level (a Play without it plays on after a pause).
    bool mStarting = false;
    // This start of the first level teaches, and the snake has not turned yet.
    bool mTeaching = false;
};
