#pragma once

#include <vector>

#include "game/board/LevelProof.h"
#include "game/flow/E_FlowState.h"
#include "game/flow/LevelResult.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"

// The hint's panel, the screen while a level's route plays (HintRoute): a banner that says it is a
// demonstration, an arrow on the snake's head showing each of the route's turns a moment before it comes, and
// a button that plays the route twice as fast (more game frames a second, each the same). At the door the
// stars the route took are shown; then a tap anywhere, the close button or the back key starts the level
// afresh for the player. While the route is paused (the app sent to the background) a play button waits.
class UIHintPanel : public engine::Component {
  public:
    // What shows: only in the route's scene.
    engine::Ref<engine::GameObject> goContent;
    // The arrow over the head (on the panel, placed where the head is) and its picture, which turns.
    engine::Ref<engine::GameObject> goArrow;
    engine::Ref<engine::GameObject> goArrowIcon;
    // The fast-forward button's face, in the fast colour while it plays fast.
    engine::Ref<engine::Image> imgFast;
    engine::Color normalColour = engine::Color::White();
    engine::Color fastColour = engine::Color::White();
    // The play-on button of a paused route.
    engine::Ref<engine::GameObject> goPaused;
    // The end: the card with the stars the route took, and the stars themselves in order.
    engine::Ref<engine::GameObject> goEnd;
    std::vector<engine::Ref<engine::GameObject>> goStars;

    // Frames of play before a key that the arrow shows its turn.
    static constexpr int kLeadFrames = 36;
    // Game frames a frame time of the clock while the route plays fast.
    static constexpr int kFastSpeed = 2;
    // Seconds from the route's end to its stars, so that the snake is seen entering the door.
    static constexpr float kEndWait = 0.6f;

    void BtnFast();
    void BtnContinue();
    // The level for the player.
    void BtnPlay();
    void OnState(E_FlowState state);
    void ShowEnd();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void PlaceArrow();

    // The turn the arrow shows, or one whose direction is NONE.
    LevelProof::Turn mShown;
};
