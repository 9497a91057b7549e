/*
 * Runs the ads manager against a service whose own thread sends notices without pause, and checks
 * that rewards and closes still follow the rules of the game thread. The thread only pushes into a
 * queue; Poll drains it and raises the events, dropping notices that match no open ad. The test
 * opens an ad whenever none is showing, alternating by frame number, until 400 have closed, and
 * compares the time scale with the manager's state after each frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdSettings.h"
#include "game/player/PlayerData.h"
#include "platform/AdsProvider.h"
#include "platform/GameObject.h"
#include "platform/ThreadQueue.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::AdFormat;

namespace {

// A service whose thread reports closes and rewards at random moments of real time, for whichever
// full-screen ad is open when the report is taken over, as a real SDK's thread does while the game runs.
class NoisyProvider : public engine::AdsProvider {
  public:
    struct Notice {
        AdFormat format;
        bool rewarded;
    };
    struct NoisyAd : engine::Ad {
        // Starts unloaded. Show uses up the load, so the ad must be loaded again before IsLoaded
        // is true, and a banner never counts as open.
        explicit NoisyAd(AdFormat f) : kind(f) {}
        AdFormat format() const override { return kind; }
        const std::string& unitId() const override { return unit; }
        void Load(const engine::AdRequest&) override { loaded = true; }
        bool IsLoaded() const override { return loaded; }
        void Show() override {
            if (kind == AdFormat::Banner) return;
            loaded = false;
            open = true;
        }
        void Hide() override {}
        void Destroy() override { open = false; }
        AdFormat kind;
        std::string unit = "noisy";
        bool loaded = false;
        bool open = false;
    };

    NoisyProvider() {
        mThread = std::thread([this] {
            // The fixed seed gives the same sequence of random numbers in each run; how the
            // notices fall between frames still varies with real time.
            std::mt19937 random(99);
            while (!mStop.load()) {
                // Sleeps 0 to 59 microseconds, so several notices can wait in the queue for a
                // single Poll.
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 60));
                const bool video = random() % 2 == 0;
                // The second draw is made only for a video, so about half the notices close an
                // interstitial, a quarter reward a video and a quarter close one. An interstitial
                // is never rewarded.
                mQueue.Push(
                    {video ? AdFormat::RewardedVideo : AdFormat::Interstitial, video && random() % 2 == 0});
            }
        });
    }
    ~NoisyProvider() override {
        // The thread uses mQueue and mStop, so it has to end before the members are destroyed;
        // destroying a std::thread that is still joinable would also end the program.
        mStop.store(true);
        mThread.join();
    }

    const char* name() const override { return "noisy"; }
    void Initialize(const std::string&) override {}
    std::shared_ptr<engine::Ad> Create(AdFormat format, const std::string&) override {
        auto ad = std::make_shared<NoisyAd>(format);
        (format == AdFormat::RewardedVideo ? mVideo : mInter) = ad;
        return ad;
    }
    void Poll() override {
        // The buffer is a member so that its storage is reused from frame to frame; it is emptied
        // before the queue adds to it.
        mTaken.clear();
        mQueue.TakeAll(mTaken);
        for (const Notice& n : mTaken) {
            // Looked up and checked for each notice, since an earlier one in the same batch may
            // have closed the ad or its handler may have led to a new one. With two closes in a
            // row, the second finds `open` false and is dropped.
            std::shared_ptr<NoisyAd> ad = (n.format == AdFormat::RewardedVideo ? mVideo : mInter).lock();
            if (!ad || !ad->open) continue;
            if (n.rewarded) {
                // A reward leaves the ad open, so more rewards for the same showing can follow and
                // the manager has to pay just the first.
                ad->onRewarded.Raise();
            } else {
                ad->open = false;
                ad->onClosed.Raise();
            }
        }
    }

  private:
    engine::ThreadQueue<Notice> mQueue;
    std::vector<Notice> mTaken;
    // Weak, so the provider does not keep an ad alive once its owner has dropped it; Poll then
    // gets null from lock and skips the notice.
    std::weak_ptr<NoisyAd> mVideo;
    std::weak_ptr<NoisyAd> mInter;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

class AdThreadStressTest : public testing_support::TestWorld {};

}  // namespace

TEST_F(AdThreadStressTest, NoticesFromTheServiceThreadWhileTheGameRunsKeepEveryRuleOfTheGameThread) {
    AdManager::SetProviderFactory([](const AdSettings&) { return std::make_unique<NoisyProvider>(); });
    scene().Create("Managers", nullptr, [](engine::GameObject& m) { m.AddComponent<AdManager>(); });
    scene().RunPendingStarts();
    AdManager* ads = AdManager::instance();
    PlayerData::instance()->SetLevelStar("3", 1);

    const std::thread::id gameThread = std::this_thread::get_id();
    int videos = 0;
    int closes = 0;
    std::vector<int> paid;
    bool wrongThread = false;
    bool wasShowing = false;
    int badFrames = 0;
    // The frame limit is there so that a lost close ends in a failed check on `closes` and not in
    // an endless loop.
    for (int frame = 0; closes < 400 && frame < 5'000'000; ++frame) {
        if (!ads->isShowingFullScreen()) {
            // A close is counted when an ad this loop opened is no longer showing, as seen from
            // the manager and not from the provider.
            if (wasShowing) ++closes;
            wasShowing = false;
            if (frame % 2 == 0) {
                // Each attempt gets its own number, captured by value, so a reward can be matched
                // to its showing. The number is used up even if ShowReward refuses, hence the
                // check for at most `videos` payments below.
                const int video = ++videos;
                wasShowing = ads->ShowReward([&paid, &wrongThread, gameThread, video] {
                    if (std::this_thread::get_id() != gameThread) wrongThread = true;
                    paid.push_back(video);
                });
            } else {
                // Moves the last opening back by exactly the spacing, so the wait never stops an
                // interstitial and closes come quickly.
                ads->preShowAdTime = engine::Time::time() - AdManager::kInterSpacing;
                wasShowing = ads->ShowInter();
            }
        }
        Frames(1);
        // While an ad is open the game stands still; once the manager has taken the close, it runs.
        const bool still = engine::Time::timeScale() == 0.0f;
        if (still != ads->isShowingFullScreen()) ++badFrames;
    }
    EXPECT_EQ(closes, 400) << "the service closed that many ads";
    EXPECT_EQ(badFrames, 0) << "frames whose time scale did not match the ad on screen";
    EXPECT_FALSE(wrongThread) << "a reward ran on the service thread";
    // Duplicates vanish in the set: payments 1, 3, 3 would give 2 against 3.
    EXPECT_EQ(std::set<int>(paid.begin(), paid.end()).size(), paid.size()) << "a video paid twice";
    EXPECT_LE(static_cast<int>(paid.size()), videos);
    EXPECT_FALSE(paid.empty());
}
