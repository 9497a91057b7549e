#pragma once

#include <vector>

#include "game/flow/LevelResult.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Text.h"
#include "platform/VisualStateMachine.h"

// The success panel: plays the win sound, reveals the level's stars one by one, shows the coins of the
// level, offers to double them by a rewarded video, and leads to the next level (after the last level of a
// part, back to the menu).
class UIGameSuccessPanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goParent;
    // The result's star objects, in order.
    std::vector<engine::Ref<engine::GameObject>> goStars;
    engine::Ref<engine::Text> txtLevelCoin;
    // The button that offers the doubled reward.
    engine::Ref<engine::GameObject> goAd;
    // Set to "StartShow" once the stars are out; what that shows is scene content.
    engine::Ref<engine::VisualStateMachine> fsm;

    // The won level's show, with the result the flow announced.
    void Show(const LevelResult& result);
    void Hide();
    void BtnBackMenu();
    void BtnRestart();
    void BtnNextLevel();
    void BtnAd();
    void TakeReward();
    // For the show's state machine: whether fever was reached in this run, and the coins of this run.
    static bool GetIsFever();
    static int GetCurLevelCoin();

    // Seconds before the first star, and between stars.
    static constexpr float kFirstWait = 0.8f;
    static constexpr float kStarWait = 0.4f;

  protected:
    void Start() override;

  private:
    engine::Routine ShowRoutine();

    // The result on show: its stars pop in, its coins are the label and what the video doubles.
    LevelResult mResult;
};
