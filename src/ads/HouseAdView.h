#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

// The screen of the house ads, drawn over the game: a banner strip at the bottom, a full-screen interstitial
// that can be closed after a short countdown, and a rewarded video of a few seconds with a progress bar and a
// button that skips it (and the reward). It shows what the house ads ask for and tells them what the player
// did. Its texts come from the language table, read when an ad opens. It counts the frames' real time, so it
// runs while the game's time stands still. The back key closes a full-screen ad whose close button shows.
class HouseAdView : public engine::Component {
  public:
    // What the view tells the owner of an ad it shows (on the game thread, from a tap or a frame).
    class Listener {
      public:
        // The video has played to its end: the reward is earned.
        virtual void OnVideoWatched(int adId) = 0;
        // The player closed the full-screen ad.
        virtual void OnAdViewClosed(int adId) = 0;

      protected:
        ~Listener() = default;
    };

    enum class Showing { None, Interstitial, Video };

    // Scene content; any of it may be absent.
    engine::Ref<engine::GameObject> goBanner;
    engine::Ref<engine::Text> txtBannerTag;
    engine::Ref<engine::Text> txtBanner;

    engine::Ref<engine::GameObject> goInter;
    engine::Ref<engine::Text> txtInterTag;
    engine::Ref<engine::Text> txtInterTitle;
    engine::Ref<engine::Text> txtInterBody;
    // The countdown that stands where the close button comes.
    engine::Ref<engine::GameObject> goInterWait;
    engine::Ref<engine::Text> txtInterWait;
    engine::Ref<engine::GameObject> goInterClose;

    engine::Ref<engine::GameObject> goVideo;
    engine::Ref<engine::Text> txtVideoTag;
    engine::Ref<engine::Text> txtVideoTitle;
    engine::Ref<engine::Text> txtVideoTime;
    engine::Ref<engine::Image> imgVideoProgress;
    engine::Ref<engine::GameObject> goVideoClose;
    engine::Ref<engine::Text> txtVideoClose;
    // The snake that crawls round the video's stage, head first, and the coins it passes.
    std::vector<engine::Ref<engine::GameObject>> videoSnake;
    std::vector<engine::Ref<engine::GameObject>> videoCoins;
    // Half the width and height of the snake's round on the stage.
    float stageRadiusX = 200.0f;
    float stageRadiusY = 110.0f;

    void ShowBanner(bool testAd);
    void HideBanner();
    bool bannerShowing() const { return mBanner; }

    // Opens a full-screen ad for `listener`; false (and nothing opens) while another one is open.
    bool OpenInterstitial(Listener* listener, int adId, float closeAfterSeconds, bool testAd);
    bool OpenVideo(Listener* listener, int adId, float videoSeconds, bool testAd);
    // Closes the full-screen ad `adId` of `listener` without telling it (the ad object is gone).
    void Dismiss(const Listener* listener, int adId);
    // The listener is going away: nothing more reaches it.
    void Forget(const Listener* listener);

    // Taps on the close buttons.
    void BtnCloseInter();
    void BtnCloseVideo();

    Showing showing() const { return mShowing; }
    // Seconds the open ad has been on screen.
    float shownSeconds() const { return mElapsed; }
    // Whether the open full-screen ad can be closed now.
    bool closable() const;
    // The part of the video played, 0 to 1.
    float videoProgress() const;

  protected:
    void Update() override;

  private:
    bool Open(Showing kind, Listener* listener, int adId, float seconds);
    void CloseFullScreen(bool notify);
    void RaiseToTop();
    void Refresh();
    void MoveActors();

    Showing mShowing = Showing::None;
    bool mBanner = false;
    Listener* mListener = nullptr;
    int mAdId = 0;
    float mSeconds = 0.0f;
    float mElapsed = 0.0f;
    bool mWatched = false;
    // The whole seconds last written, so that a text changes only when its number does.
    int mShownCount = -1;
};
