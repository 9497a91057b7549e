#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdSettings.h"
#include "framework/Singleton.h"
#include "platform/AdsProvider.h"

// The ads: a banner, interstitials and the rewarded video, served by an ads provider. The manager loads and
// reloads them, decides whether an interstitial may show, and stops the game while a full-screen ad is open:
// the time scale is 0 and the music pauses from the ad's opening until the frame after its close. The
// provider's notifications reach the manager on the game thread (the provider's Poll, run here every frame).
class AdManager : public Singleton<AdManager> {
  public:
    using DelRewardCallBack = std::function<void()>;
    // Makes the provider for the settings read; null when there is none.
    using ProviderFactory = std::function<std::unique_ptr<engine::AdsProvider>(const AdSettings&)>;

    // Seconds of game time from the opening of one full-screen ad before an interstitial may show.
    static constexpr float kInterSpacing = 180.0f;

    // Settings, read from the ad settings asset in Init.
    bool isTestModel = false;
    std::string appId;
    std::string bannerId;
    std::string interId;
    std::string rewardId;
    std::string test_deviceId;

    std::shared_ptr<engine::Ad> bannerView;
    // Replaced after each showing.
    std::shared_ptr<engine::Ad> interstitial;
    std::shared_ptr<engine::Ad> rewardBasedVideo;
    // What to call when the current rewarded video grants its reward.
    DelRewardCallBack eventCurReward;
    // Set by the close notifications; consumed on the next frame.
    bool callMethodOnCloseAd = false;
    // Game time at which the last full-screen ad opened.
    float preShowAdTime = 0.0f;

    ~AdManager() override;

    void ShowBanner();
    void HideBanner();
    // Shows an interstitial if one may be shown and has loaded; false when none is shown.
    bool ShowInter();
    // Shows the rewarded video if one has loaded, keeping `method` for its reward; false when none is shown.
    bool ShowReward(DelRewardCallBack method);
    bool CanShowAdByCase() const;
    engine::AdRequest GetRequest() const;
    void LoadInter();
    void LoadReward();
    void OnAdOpening();
    void OnAdClose();
    void Interstitial_OnAdClosed();
    void RewardBasedVideo_OnAdClosed();
    void RewardBasedVideo_OnAdRewarded();

    // The full-screen ad open now: "" for none, "inter" or "reward".
    const char* showingAd() const;
    bool isShowingFullScreen() const { return mShowing != Showing::None; }
    engine::AdsProvider* provider() const { return mProvider.get(); }

    // Chooses the provider (the house ads unless set). Set before the scene is built; the reset point puts
    // the default back.
    static void SetProviderFactory(ProviderFactory factory);

  protected:
    void Init() override;
    void Update() override;

  private:
    enum class Showing { None, Inter, Reward };

    // The service was given work: polled again from the next frame on.
    void Wake() { Sleep(false); }

    std::unique_ptr<engine::AdsProvider> mProvider;
    Showing mShowing = Showing::None;
    // The video on screen has not paid yet: it pays once, however often its reward is reported.
    bool mRewardDue = false;
};
