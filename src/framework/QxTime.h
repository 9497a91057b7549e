#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace QxTool {

// The framework's own clock: the engine's unscaled frame time times a time scale of its own, so that sound
// fades, some effects and tweens keep running while play is frozen. Also runs countdowns that call back every
// frame with their progress. Without countdowns it sleeps, and its clock catches up with the frames missed
// when read, to the same value (the same sums, frame by frame).
class QxTime : public engine::Component {
  public:
    using DelTimeCount = std::function<void(float curTime, float sumTime)>;

    struct QxTimeCount {
        float timeSum = 0.0f;
        float timeParam = 0.0f;
        DelTimeCount eventTimeCount;
        int id = 0;
    };

    // The instance; made on first use on an object "_QxTime" that survives scene changes.
    static QxTime* mInst();
    static float timeScale();
    // Negative values are stored as 0 with an error line.
    static void timeScale(float value);
    static float deltaTime();
    static float time();
    // Appends a countdown of `time` seconds; returns its id for RemoveTimeCount.
    static int AddTimeCount(float time, DelTimeCount method);
    // Removes the countdown added under `id`; false when there is none.
    static bool RemoveTimeCount(int id);

    std::vector<QxTimeCount> listTimeCount;

  protected:
    void Update() override;

  private:
    // Adds the frames run while asleep, up to the last one whose Update step has passed this place.
    void CatchUp();

    float mRealTime = 0.0f;
    // The frame the clock stands at.
    int mFrame = 0;
    bool mResting = false;
    int mNextId = 1;
};

}  // namespace QxTool
