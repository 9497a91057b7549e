#pragma once

#include <vector>

#include "framework/QxTweener.h"
#include "game/flow/E_FlowState.h"
#include "platform/Math.h"
#include "platform/Object.h"

class SnakeCtrl;

// The snake going into the door on a win: it crawls on along its own path, and each part, head first, shrinks
// into the door as it reaches it (the door-entry steps of the head and the segments). The parts are set back
// to their size when the board is built again.
class DoorEntry : public QxTool::QxTweener {
  public:
    engine::Ref<SnakeCtrl> snake;
    float secondsPerPart = 0.2f;
    float minSeconds = 0.35f;
    float maxSeconds = 1.6f;
    // Steps of one part's entry.
    int steps = 12;

    // Starts the entry from where the snake is now.
    void Begin();
    // Puts every part of the snake, in play or pooled, back at its size.
    void Restore();
    int partCount() const { return static_cast<int>(mParts.size()); }

  protected:
    void Awake() override;
    void OnUpdate(float factor, bool isFinished) override;

  private:
    void OnState(E_FlowState e);
    engine::Vec3 PathAt(float index) const;

    std::vector<engine::Ref<engine::Component>> mParts;
    // The door, then where each part stood when the snake reached it.
    std::vector<engine::Vec3> mPath;
    // The last entry step each part has taken; -1 before its first.
    std::vector<int> mSteps;
};
