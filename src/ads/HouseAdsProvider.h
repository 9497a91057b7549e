#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ads/AdSettings.h"
#include "ads/HouseAdView.h"
#include "platform/AdsProvider.h"
#include "platform/Object.h"
#include "platform/ServiceRunner.h"
#include "platform/ThreadQueue.h"

// The game's own ads, served on this machine: it draws them over the game on the scene's HouseAdView and
// works like a mobile ads service. Loads take a short while, or always fail when the settings say so; the
// notifications come from the service's side (a thread of its own, or the timers of a platform without
// threads: engine::ServiceRunner) and are taken over by the game thread in Poll.
//
// The service runs behind the game by one frame: Poll first waits until the service has dealt with
// everything the game thread sent it during the previous frame, then raises what came back, then sends the
// time of this frame to the loads in progress. So an ad loads, and a notification arrives, on the same frame
// of every run with the same input, as a seeded run must.
class HouseAdsProvider : public engine::AdsProvider, private HouseAdView::Listener {
  public:
    explicit HouseAdsProvider(HouseAdSettings settings);
    ~HouseAdsProvider() override;
    HouseAdsProvider(const HouseAdsProvider&) = delete;
    HouseAdsProvider& operator=(const HouseAdsProvider&) = delete;

    const char* name() const override { return "house"; }
    void Initialize(const std::string& appId) override;
    std::shared_ptr<engine::Ad> Create(engine::AdFormat format, const std::string& unitId) override;
    void Poll() override;
    bool busy() const override { return mBusy; }

    const HouseAdSettings& settings() const { return mSettings; }
    // The service's thread, which delivers every notification.
    std::thread::id serviceThread() const { return mService->thread(); }

  private:
    class HouseAd;
    friend class HouseAd;

    // What the game thread tells the service thread.
    struct Command {
        enum class Kind { Start, Load, Tick, Watched, Closed, Destroy } kind = Kind::Tick;
        int ad = 0;
        float seconds = 0.0f;
        std::string text;  // the app id of Start, the unit id of Load
    };
    // What the service thread tells the game thread.
    struct Notice {
        enum class Kind { Loaded, LoadFailed, Rewarded, Closed } kind = Kind::Loaded;
        int ad = 0;
    };

    // The service's side: deals with every command queued so far.
    void ServeQueued();
    void Send(Command command);
    std::shared_ptr<HouseAd> Find(int id) const;
    HouseAdView* View();
    void Deliver(const Notice& notice);
    void ShowBanner(const HouseAd& ad);
    void HideBanner();
    void OpenFullScreen(const HouseAd& ad);

    // HouseAdView::Listener
    void OnVideoWatched(int adId) override;
    void OnAdViewClosed(int adId) override;

    // Game thread.
    HouseAdSettings mSettings;
    std::vector<std::pair<int, std::weak_ptr<HouseAd>>> mAds;
    std::vector<Notice> mArrived;
    engine::Ref<HouseAdView> mView;
    int mNextId = 1;
    // Something was sent to the service since the last Poll, or a load is under way.
    bool mBusy = false;

    // Shared with the service's side: the two queues alone.
    engine::ThreadQueue<Command> mCommands;
    engine::ThreadQueue<Notice> mNotices;

    // The service's side: the loads in progress, and whether the service was started with an app id.
    struct Load {
        bool running = false;
        float left = 0.0f;
        bool fails = false;
    };
    std::map<int, Load> mLoads;
    bool mStarted = false;
    std::vector<Command> mBatch;

    // Last, so that it stops before anything it works on goes.
    std::unique_ptr<engine::ServiceRunner> mService;
};
