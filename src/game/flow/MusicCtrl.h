#pragma once

#include <string>
#include <vector>

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"

// The music cue: menu music in the menu, a play track chosen at random when play first starts after the menu,
// kept through pause, failure, success and restarts.
class MusicCtrl : public engine::Component {
  public:
    std::string menuSound;
    std::string big1, big2, big3, big4, big5;  // not used
    std::vector<std::string> gamePlayMusic;
    bool isPlaying = false;

    void OnState(E_FlowState e);

  protected:
    void Start() override;
};
