#include "ads/AdListener.h"

#include "ads/AdManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"

void AdListener::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &AdListener::OnState);
}

void AdListener::OnState(E_FlowState e) {
    AdManager* ads = AdManager::instance();
    // The hint's route shows no ads: its scene starts without a banner, and none comes with its pause or end.
    if (!ads || HintRoute::running()) return;
    switch (e) {
        case E_FlowState::Play:
        case E_FlowState::Reset:
        case E_FlowState::Menu:
            ads->HideBanner();
            break;
        case E_FlowState::Pause:
            ads->ShowBanner();
            break;
        case E_FlowState::Failed:
            CheckAd();
            break;
        case E_FlowState::Success:
            break;
    }
}

void AdListener::CheckAd() {
    AdManager* ads = AdManager::instance();
    // ShowInter returns false when the spacing, the player's progress or loading rules it out, and
    // the banner takes its place.
    if (ads && !ads->ShowInter()) ads->ShowBanner();
}
