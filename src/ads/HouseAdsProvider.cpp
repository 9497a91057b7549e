/*
 * Serves the house ads by passing messages between the game thread and a service side. Calls on an
 * ad become commands through Send; ServeQueued works through them, counts down the loads and
 * pushes notices; Poll takes those notices on the game thread and Deliver turns them into ad state
 * and events. What the player does in the view takes the same round trip, so the reward and close
 * events are raised from Poll. Ads belong to their callers: the provider keeps weak references and
 * looks ads up by id. Poll has to be called each frame, since it alone moves the loads' time on.
 */
#include "ads/HouseAdsProvider.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using engine::AdFormat;

// The game thread's side of one house ad.
class HouseAdsProvider::HouseAd : public engine::Ad {
  public:
    HouseAd(HouseAdsProvider* owner, int id, AdFormat format, std::string unitId)
        : mOwner(owner), mId(id), mFormat(format), mUnitId(std::move(unitId)) {}

    AdFormat format() const override { return mFormat; }
    const std::string& unitId() const override { return mUnitId; }

    void Load(const engine::AdRequest& request) override {
        if (!mOwner || destroyed) return;
        // A new load gives up what was loaded before, so the ad can't be shown again until the
        // Loaded notice arrives.
        loaded = false;
        loading = true;
        testAd = !request.testDevices.empty();
        mOwner->Send({Command::Kind::Load, mId, 0.0f, mUnitId});
    }
    bool IsLoaded() const override { return loaded && !destroyed; }

    void Show() override {
        if (!mOwner || destroyed) return;
        if (mFormat == AdFormat::Banner) {
            // The wish is remembered even when nothing is loaded yet; Deliver then shows the
            // banner as soon as its load succeeds.
            wanted = true;
            if (loaded) mOwner->ShowBanner(*this);
            return;
        }
        // Without a finished load, or while already on screen, a full-screen ad ignores the call
        // and raises no event.
        if (!loaded || showing) return;
        loaded = false;  // a full-screen ad is seen once
        showing = true;
        mOwner->OpenFullScreen(*this);
    }
    void Hide() override {
        if (!mOwner || mFormat != AdFormat::Banner) return;
        wanted = false;
        mOwner->HideBanner();
    }
    void Destroy() override {
        if (destroyed) return;
        Hide();
        destroyed = true;
        loaded = false;
        loading = false;
        if (!mOwner) return;
        // The view closes without notifying, so a destroyed ad raises no onClosed.
        if (showing)
            if (HouseAdView* view = mOwner->View()) view->Dismiss(mOwner, mId);
        showing = false;
        mOwner->Send({Command::Kind::Destroy, mId, 0.0f, {}});
    }

    int id() const { return mId; }
    // The provider is gone: nothing more is sent or shown.
    void Orphan() { mOwner = nullptr; }

    bool loading = false;
    bool loaded = false;
    bool testAd = false;
    bool showing = false;
    bool wanted = false;  // a banner asked to show
    bool destroyed = false;

  private:
    HouseAdsProvider* mOwner;
    int mId;
    AdFormat mFormat;
    std::string mUnitId;
};

HouseAdsProvider::HouseAdsProvider(HouseAdSettings settings) : mSettings(settings) {
    mArrived.reserve(16);
    mBatch.reserve(16);
    mService = engine::ServiceRunner::Create([this] { ServeQueued(); });
}

HouseAdsProvider::~HouseAdsProvider() {
    // The service stops first, so that ServeQueued can't run while the rest is taken down. Ads the
    // game still holds then lose their owner pointer, and the view its listener, as both would
    // otherwise dangle.
    mService.reset();
    for (auto& [id, weak] : mAds)
        if (auto ad = weak.lock()) ad->Orphan();
    if (mView) mView->Forget(this);
}

void HouseAdsProvider::Initialize(const std::string& appId) {
    // The command is sent even with an empty id; the service then stays unstarted and each load
    // ends as failed.
    if (appId.empty()) engine::Log::Error("house ads: no app id; no ad will load");
    Send({Command::Kind::Start, 0, 0.0f, appId});
}

std::shared_ptr<engine::Ad> HouseAdsProvider::Create(AdFormat format, const std::string& unitId) {
    // Entries of ads that callers have let go are dropped here, which keeps the list from growing
    // with every ad made.
    std::erase_if(mAds, [](const auto& entry) { return entry.second.expired(); });
    auto ad = std::make_shared<HouseAd>(this, mNextId++, format, unitId);
    mAds.emplace_back(ad->id(), ad);
    return ad;
}

void HouseAdsProvider::Send(Command command) {
    // Pushed before the wake, so that the woken service finds the command in the queue.
    mCommands.Push(std::move(command));
    mService->Wake();
    // onBusy is raised only on the change from idle to busy, not for every command.
    if (!mBusy) {
        mBusy = true;
        onBusy.Raise();
    }
}

void HouseAdsProvider::Poll() {
    // Whatever the service made of the previous frame is in by now.
    mService->Sync();
    // Everything sent so far has been served: what it led to is taken now.
    mBusy = false;
    mNotices.TakeAll(mArrived);
    // Handlers may send new commands from here. They set mBusy again, and their answers wait for
    // the next Poll.
    for (const Notice& n : mArrived)
        Deliver(n);
    mArrived.clear();
    bool loading = false;
    for (const auto& [id, weak] : mAds) {
        auto ad = weak.lock();
        if (ad && ad->loading) loading = true;
    }
    // Ticks go out only while a load is waiting, so without one the provider can become idle. A
    // load begun by a handler above already gets this frame's time.
    if (loading) Send({Command::Kind::Tick, 0, engine::Time::unscaledDeltaTime(), {}});
}

std::shared_ptr<HouseAdsProvider::HouseAd> HouseAdsProvider::Find(int id) const {
    for (const auto& [adId, weak] : mAds)
        if (adId == id) return weak.lock();
    return nullptr;
}

void HouseAdsProvider::Deliver(const Notice& notice) {
    // Held while its notification runs: a handler may let go of the ad.
    std::shared_ptr<HouseAd> ad = Find(notice.ad);
    // A notice may arrive after its ad was released or destroyed; it is dropped.
    if (!ad || ad->destroyed) return;
    switch (notice.kind) {
        case Notice::Kind::Loaded:
            ad->loading = false;
            ad->loaded = true;
            if (ad->format() == AdFormat::Banner && ad->wanted) ShowBanner(*ad);
            break;
        case Notice::Kind::LoadFailed:
            ad->loading = false;
            engine::Log::Warning(std::string("house ads: the ") + engine::ToString(ad->format()) +
                                 " of unit " + ad->unitId() + " did not load");
            break;
        case Notice::Kind::Rewarded:
            ad->onRewarded.Raise();
            break;
        case Notice::Kind::Closed:
            // Cleared before the event, so that a handler which destroys the ad doesn't try to
            // dismiss a view already closed.
            ad->showing = false;
            ad->onClosed.Raise();
            break;
    }
}

HouseAdView* HouseAdsProvider::View() {
    // Looked up on first need and again whenever the reference is empty.
    if (!mView) mView = engine::Ref<HouseAdView>(engine::Scene::Active().FindObjectOfType<HouseAdView>(true));
    return mView.get();
}

void HouseAdsProvider::ShowBanner(const HouseAd& ad) {
    if (HouseAdView* view = View()) view->ShowBanner(ad.testAd);
}

void HouseAdsProvider::HideBanner() {
    if (HouseAdView* view = View()) view->HideBanner();
}

void HouseAdsProvider::OpenFullScreen(const HouseAd& ad) {
    HouseAdView* view = View();
    const bool video = ad.format() == AdFormat::RewardedVideo;
    // This is false both when the scene has no view and when the view already shows another
    // full-screen ad.
    const bool open =
        view && (video ? view->OpenVideo(this, ad.id(), mSettings.videoSeconds, ad.testAd)
                       : view->OpenInterstitial(this, ad.id(), mSettings.closeAfterSeconds, ad.testAd));
    if (open) return;
    // Nothing on screen that the player could close: the ad ends at once rather than hold the game.
    engine::Log::Warning(std::string("house ads: no screen to show the ") + engine::ToString(ad.format()) +
                         " on; it closes at once");
    Send({Command::Kind::Closed, ad.id(), 0.0f, {}});
}

void HouseAdsProvider::OnVideoWatched(int adId) {
    // Queued ahead of the later Closed command, so the reward is raised before the close.
    Send({Command::Kind::Watched, adId, 0.0f, {}});
}

void HouseAdsProvider::OnAdViewClosed(int adId) {
    Send({Command::Kind::Closed, adId, 0.0f, {}});
}

// The service's side: it owns the state of the loads and answers every command in order. It touches nothing
// of the game's; what it learns goes back through mNotices.
void HouseAdsProvider::ServeQueued() {
    auto finish = [this](int id, Load& load) {
        load.running = false;
        mNotices.Push({load.fails ? Notice::Kind::LoadFailed : Notice::Kind::Loaded, id});
    };
    mCommands.TakeAll(mBatch);
    for (Command& c : mBatch) {
        switch (c.kind) {
            case Command::Kind::Start:
                mStarted = !c.text.empty();
                break;
            case Command::Kind::Load: {
                // Loading an ad again reuses its entry and starts the countdown afresh.
                Load& load = mLoads[c.ad];
                load.running = true;
                load.left = mSettings.loadSeconds;
                // The outcome is fixed when the load starts, but a failing load still takes its
                // full time before the notice goes out.
                load.fails = mSettings.failLoads || !mStarted || c.text.empty();
                // With a load time of 0 the notice is pushed at once, without waiting for a tick.
                if (load.left <= 0.0f) finish(c.ad, load);
                break;
            }
            case Command::Kind::Tick:
                for (auto& [id, load] : mLoads) {
                    if (!load.running) continue;
                    load.left -= c.seconds;
                    // With 1 second to load and frames of 0.25, the fourth tick finishes it. The
                    // tolerance keeps a tiny rounding rest from costing one more frame.
                    if (load.left <= 1e-5f) finish(id, load);
                }
                break;
            case Command::Kind::Watched:
                mNotices.Push({Notice::Kind::Rewarded, c.ad});
                break;
            case Command::Kind::Closed:
                mNotices.Push({Notice::Kind::Closed, c.ad});
                break;
            case Command::Kind::Destroy:
                // A load still running goes with its entry, so later ticks produce no notice for
                // it.
                mLoads.erase(c.ad);
                break;
        }
    }
    mBatch.clear();
}
