#include "ads/AdManager.h"

bool AdManager::ShowInter() {
    return false;
}

bool AdManager::ShowReward(DelRewardCallBack method) {
    (void)method;
    return false;
}
