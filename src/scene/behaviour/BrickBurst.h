#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class Ef_Bomb;

// What the "BrickBomb" effect does when it appears: the broken brick's chips fly apart in its colours and the
// camera shakes a little (once, however many bricks break together). The effect is placed after it is
// switched on, so the burst starts at the end of that frame, where the brick was.
class BrickBurst : public engine::Component {
  public:
    engine::Ref<Ef_Bomb> pieces;
    std::string shakeName = "BrickBreak";
    float power = 1500.0f;
    float pieceTime = 0.55f;

  protected:
    void OnEnable() override { mPending = true; }
    void LateUpdate() override;

  private:
    bool mPending = false;
};
