#include "ads/AdManager.h"

#include "ads/HouseAdsProvider.h"
#include "framework/EventTools.h"
#include "framework/SoundManager.h"
#include "game/flow/HintRoute.h"
#include "game/player/PlayerData.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "platform/Time.h"

using engine::AdFormat;

namespace {
std::unique_ptr<engine::AdsProvider> MakeHouseAds(const AdSettings& settings) {
    return std::make_unique<HouseAdsProvider>(settings.house);
}

// When the last full-screen ad of the run opened: the scene may be built again (the hint's route), the run's
// spacing of interstitials goes on.
float& LastOpening() {
    static float time = 0.0f;
    ENGINE_REGISTER_STATIC_RESET([] { LastOpening() = 0.0f; });
    return time;
}

AdManager::ProviderFactory& Factory() {
    static AdManager::ProviderFactory factory = MakeHouseAds;
    ENGINE_REGISTER_STATIC_RESET([] { Factory() = MakeHouseAds; });
    return factory;
}
}  // namespace

void AdManager::SetProviderFactory(ProviderFactory factory) {
    Factory() = factory ? std::move(factory) : ProviderFactory(MakeHouseAds);
}

AdManager::~AdManager() {
    // The ads go before the service that made them. The scene may be going too, so nothing is hidden.
    bannerView.reset();
    interstitial.reset();
    rewardBasedVideo.reset();
    mProvider.reset();
}

void AdManager::Init() {
    preShowAdTime = LastOpening();
    std::string error;
    std::optional<AdSettings> settings = AdSettings::Kept(error);
    if (!settings) {
        engine::Log::Error(error + "; the game runs without ads");
        return;
    }
    isTestModel = settings->isTestModel;
    appId = settings->appId;
    bannerId = settings->bannerId;
    interId = settings->interId;
    rewardId = settings->rewardId;
    test_deviceId = settings->test_deviceId;
    if (isTestModel) {
        bannerId = settings->testBannerId;
        interId = settings->testInterId;
        rewardId = settings->testRewardId;
    }
    mProvider = Factory()(*settings);
    if (!mProvider) {
        engine::Log::Error("AdManager: no ads service for \"" + settings->provider +
                           "\"; the game runs without ads");
        return;
    }
    // Asleep while the service has nothing under way; woken as soon as it is given something.
    QxTool::SubscribeWhileAlive(mProvider->onBusy, this, &AdManager::Wake);
    mProvider->Initialize(appId);

    // The banner loads now and shows only on demand.
    bannerView = mProvider->Create(AdFormat::Banner, bannerId);
    bannerView->Load(GetRequest());
    bannerView->Hide();

    LoadInter();

    rewardBasedVideo = mProvider->Create(AdFormat::RewardedVideo, rewardId);
    engine::Ref<AdManager> self(this);
    rewardBasedVideo->onClosed += [self] {
        if (self) self->RewardBasedVideo_OnAdClosed();
    };
    rewardBasedVideo->onRewarded += [self] {
        if (self) self->RewardBasedVideo_OnAdRewarded();
    };
    LoadReward();
}

void AdManager::Update() {
    // Also while time stands still: this is what lets it run again.
    if (callMethodOnCloseAd) {
        callMethodOnCloseAd = false;
        OnAdClose();
    }
    if (mProvider) mProvider->Poll();
    // The close notices come from Poll, here: a flag set is consumed on the next frame, awake.
    if (!callMethodOnCloseAd && (!mProvider || !mProvider->busy())) Sleep(true);
}

void AdManager::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}

bool AdManager::ShowInter() {
    // No second full-screen ad while one is open: its opening restarted the spacing. None interrupts the
    // hint's demonstration either.
    if (HintRoute::running() || !CanShowAdByCase() || !interstitial || !interstitial->IsLoaded())
        return false;
    interstitial->Show();
    mShowing = Showing::Inter;
    OnAdOpening();
    return true;
}

bool AdManager::ShowReward(DelRewardCallBack method) {
    // One full-screen ad at a time: under an interstitial, a second ad would let the game run on when the
    // first one closes.
    if (mShowing != Showing::None || !rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return false;
    eventCurReward = std::move(method);
    mRewardDue = true;
    rewardBasedVideo->Show();
    mShowing = Showing::Reward;
    OnAdOpening();
    return true;
}

bool AdManager::CanShowAdByCase() const {
    PlayerData* profile = PlayerData::instance();
    if (!profile || profile->GetLevelStar(1, 3) == -1) return false;
    return engine::Time::time() - preShowAdTime >= kInterSpacing;
}

engine::AdRequest AdManager::GetRequest() const {
    engine::AdRequest request;
    if (isTestModel && !test_deviceId.empty()) request.testDevices.push_back(test_deviceId);
    return request;
}

void AdManager::LoadInter() {
    if (!mProvider) return;
    if (interstitial) interstitial->Destroy();
    interstitial = mProvider->Create(AdFormat::Interstitial, interId);
    engine::Ref<AdManager> self(this);
    interstitial->onClosed += [self] {
        if (self) self->Interstitial_OnAdClosed();
    };
    interstitial->Load(GetRequest());
}

void AdManager::LoadReward() {
    if (rewardBasedVideo) rewardBasedVideo->Load(GetRequest());
}

void AdManager::OnAdOpening() {
    preShowAdTime = LastOpening() = engine::Time::time();
    engine::Time::timeScale(0.0f);
    QxTool::SoundManager::PauseMusic();
}

void AdManager::OnAdClose() {
    mShowing = Showing::None;
    engine::Time::timeScale(1.0f);
    QxTool::SoundManager::ContinueMusic();
}

void AdManager::Interstitial_OnAdClosed() {
    callMethodOnCloseAd = true;
    LoadInter();
}

void AdManager::RewardBasedVideo_OnAdClosed() {
    callMethodOnCloseAd = true;
    LoadReward();
}

void AdManager::RewardBasedVideo_OnAdRewarded() {
    if (!mRewardDue || !eventCurReward) return;
    mRewardDue = false;
    // A copy: the handler may ask for the next video, which replaces eventCurReward.
    DelRewardCallBack reward = eventCurReward;
    reward();
}

const char* AdManager::showingAd() const {
    switch (mShowing) {
        case Showing::None:
            return "";
        case Showing::Inter:
            return "inter";
        case Showing::Reward:
            return "reward";
    }
    return "";
}
