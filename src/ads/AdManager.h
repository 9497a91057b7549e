#pragma once

#include <functional>

#include "framework/Singleton.h"

// The ads: banner, interstitial and rewarded video. No advertising service is linked yet, so no ad ever
// loads: ShowReward and ShowInter answer false and the callers carry on as they do when no ad is ready.
class AdManager : public Singleton<AdManager> {
  public:
    using DelRewardCallBack = std::function<void()>;

    // What to call when the current rewarded video grants its reward.
    DelRewardCallBack eventCurReward;

    // Shows an interstitial if one may be shown and has loaded; false when none is shown.
    bool ShowInter();
    // Shows the rewarded video if one has loaded, keeping `method` for its reward; false when none is shown.
    bool ShowReward(DelRewardCallBack method);
};
