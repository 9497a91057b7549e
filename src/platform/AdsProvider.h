#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

const char* ToString(AdFormat format);

// What goes with a load request: the devices that are to see test ads (none for a plain request).
struct AdRequest {
    std::vector<std::string> testDevices;
};

// One ad object of an advertising service: a banner, an interstitial or a rewarded video of one ad unit.
// Every call is made on the game thread, and its notifications are raised on the game thread, from the
// provider's Poll, whatever thread the service learned them on. An ad may be destroyed (or let go) from
// inside its own notification.
class Ad {
  public:
    virtual ~Ad() = default;

    virtual AdFormat format() const = 0;
    virtual const std::string& unitId() const = 0;
    // Starts loading. A load that fails leaves the ad unloaded, and nothing is notified.
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // A full-screen ad opens over the game if it has loaded (it is then used up); a banner shows at the
    // bottom of the screen, now or as soon as it has loaded.
    virtual void Show() = 0;
    // Hides a banner (full-screen ads are closed by the player).
    virtual void Hide() = 0;
    // The end of the object: it hides and notifies nothing more.
    virtual void Destroy() = 0;

    // The player closed the full-screen ad.
    Event<> onClosed;
    // The player has earned the reward of a rewarded video (raised before its onClosed).
    Event<> onRewarded;
};

// An advertising service: a mobile ads SDK, or the game's own house ads.
class AdsProvider {
  public:
    virtual ~AdsProvider() = default;

    virtual const char* name() const = 0;
    // Starts the service (and its mediation, if any) for the app `appId`.
    virtual void Initialize(const std::string& appId) = 0;
    // A new ad object for `unitId`. A banner is made in the service's standard size.
    virtual std::shared_ptr<Ad> Create(AdFormat format, const std::string& unitId) = 0;
    // Once every frame on the game thread, also while the game's time stands still: raises the
    // notifications that have arrived since the last call.
    virtual void Poll() = 0;
    // Whether a Poll may have something to raise: the service has work under way or was given some since the
    // last Poll. A service that cannot tell is always busy.
    virtual bool busy() const { return true; }
    // Raised when a provider that was not busy is given work (the game then polls it again).
    Event<> onBusy;
};

}  // namespace engine
