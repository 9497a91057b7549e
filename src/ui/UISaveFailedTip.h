#pragma once

#include "platform/Component.h"

// Tells the player, by a tip, that their progress cannot be kept when a save of the profile does not reach
// the disk (a folder that cannot be written, a full disk): once a run, however many saves fail; the game goes
// on.
class UISaveFailedTip : public engine::Component {
  protected:
    void Start() override;

  private:
    void OnSaveFailed();
    bool mTold = false;
};
