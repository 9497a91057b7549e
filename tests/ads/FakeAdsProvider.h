#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AdsProvider.h"

namespace testing_support {

// An ads service that a test drives by hand, on the game thread: loads finish at once (or fail), and the
// test says when the player closes an ad or earns a reward; the notification is raised at the next Poll, as
// a real service's would be.
class FakeAdsProvider : public engine::AdsProvider {
  public:
    struct FakeAd : engine::Ad {
        FakeAd(FakeAdsProvider& owner, engine::AdFormat f, std::string unit)
            : provider(&owner), kind(f), unit(std::move(unit)) {}
        engine::AdFormat format() const override { return kind; }
        const std::string& unitId() const override { return unit; }
        void Load(const engine::AdRequest& request) override {
            ++loads;
            lastRequest = request;
            loaded = !provider->failLoads;
        }
        bool IsLoaded() const override { return loaded; }
        void Show() override {
            ++shows;
            if (kind == engine::AdFormat::Banner) {
                visible = true;
                return;
            }
            loaded = false;
            open = true;
        }
        void Hide() override { visible = false; }
        void Destroy() override {
            destroyed = true;
            visible = false;
        }

        FakeAdsProvider* provider;
        engine::AdFormat kind;
        std::string unit;
        engine::AdRequest lastRequest;
        int loads = 0;
        int shows = 0;
        bool loaded = false;
        bool open = false;
        bool visible = false;
        bool destroyed = false;
    };

    const char* name() const override { return "fake"; }
    void Initialize(const std::string& id) override { appId = id; }
    std::shared_ptr<engine::Ad> Create(engine::AdFormat format, const std::string& unitId) override {
        auto ad = std::make_shared<FakeAd>(*this, format, unitId);
        made.push_back(ad);
        return ad;
    }
    void Poll() override {
        ++polls;
        std::vector<Pending> now;
        now.swap(pending);
        for (const Pending& p : now) {
            if (p.rewarded)
                p.ad->onRewarded.Raise();
            else {
                p.ad->open = false;
                p.ad->onClosed.Raise();
            }
        }
    }

    // The newest ad of that format, or null.
    FakeAd* Latest(engine::AdFormat format) const {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->kind == format) return it->get();
        return nullptr;
    }
    // The player closes (or is rewarded by) the newest ad of that format; raised at the next Poll.
    void Close(engine::AdFormat format) { pending.push_back({Keep(format), false}); }
    void Reward() { pending.push_back({Keep(engine::AdFormat::RewardedVideo), true}); }

    bool failLoads = false;
    std::string appId;
    int polls = 0;
    std::vector<std::shared_ptr<FakeAd>> made;

  private:
    struct Pending {
        std::shared_ptr<FakeAd> ad;
        bool rewarded;
    };
    std::shared_ptr<FakeAd> Keep(engine::AdFormat format) {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->kind == format) return *it;
        return nullptr;
    }
    std::vector<Pending> pending;
};

}  // namespace testing_support
