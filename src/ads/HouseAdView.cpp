/*
 * Runs one full-screen ad at a time, with a banner whose state is kept apart from it.
 * OpenInterstitial and OpenVideo both go through Open, which records the listener and zeroes the
 * clock; Update then advances that clock, redraws through Refresh and MoveActors, and reports a
 * video played to its end. The close buttons, the Escape key and Dismiss end in CloseFullScreen,
 * which frees the view before it tells the listener. With no ad open, the next Update puts the
 * component to sleep until Open wakes it.
 */
#include "ads/HouseAdView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/StaticLanguage.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace {
void SetText(const engine::Ref<engine::Text>& txt, const std::string& text) {
    if (txt) txt->text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// A text of the language table with its "<value>" replaced by `value`.
std::string WithValue(const std::string& key, int value) {
    std::string text = StaticLanguage::GetTxt(key);
    const std::string mark = "<value>";
    const size_t at = text.find(mark);
    // Only the first mark is replaced: "Wait <value> s" with 3 gives "Wait 3 s", and a text
    // without the mark stays as it is.
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
    return text;
}

const std::string& Tag(bool testAd) {
    return StaticLanguage::GetTxt(testAd ? "ad_tag_test" : "ad_tag");
}

// Rounds up, so 2.3 seconds left reads 3. The small amount taken off keeps a float error from
// adding a second: 2.00005 gives 2, not 3.
int WholeSecondsLeft(float seconds) {
    return seconds > 0.0f ? static_cast<int>(std::ceil(seconds - 1e-4f)) : 0;
}
}  // namespace

void HouseAdView::ShowBanner(bool testAd) {
    RaiseToTop();
    SetText(txtBannerTag, Tag(testAd));
    SetText(txtBanner, StaticLanguage::GetTxt("ad_banner"));
    SetActive(goBanner, true);
    mBanner = true;
}

void HouseAdView::HideBanner() {
    SetActive(goBanner, false);
    mBanner = false;
}

bool HouseAdView::OpenInterstitial(Listener* listener, int adId, float closeAfterSeconds, bool testAd) {
    if (!Open(Showing::Interstitial, listener, adId, closeAfterSeconds)) return false;
    SetText(txtInterTag, Tag(testAd));
    SetText(txtInterTitle, StaticLanguage::GetTxt("ad_inter_title"));
    SetText(txtInterBody, StaticLanguage::GetTxt("ad_inter_body"));
    SetActive(goInter, true);
    Refresh();
    return true;
}

bool HouseAdView::OpenVideo(Listener* listener, int adId, float videoSeconds, bool testAd) {
    if (!Open(Showing::Video, listener, adId, videoSeconds)) return false;
    SetText(txtVideoTag, Tag(testAd));
    SetText(txtVideoTitle, StaticLanguage::GetTxt("ad_video_title"));
    SetText(txtVideoClose, StaticLanguage::GetTxt("ad_video_skip"));
    SetActive(goVideo, true);
    Refresh();
    return true;
}

bool HouseAdView::Open(Showing kind, Listener* listener, int adId, float seconds) {
    if (mShowing != Showing::None) return false;
    mShowing = kind;
    Sleep(false);
    mListener = listener;
    mAdId = adId;
    mSeconds = std::max(seconds, 0.0f);
    mElapsed = 0.0f;
    mWatched = false;
    // The count is never negative, so -1 makes the first Refresh write the number.
    mShownCount = -1;
    RaiseToTop();
    return true;
}

void HouseAdView::RaiseToTop() {
    // Drawn above everything the game made before it, the screens it made since included.
    if (!gameObject().parent()) gameObject().SetAsLastSibling();
}

void HouseAdView::Dismiss(const Listener* listener, int adId) {
    // Both must match, so a request for an earlier ad cannot close the one that followed it.
    if (mShowing != Showing::None && mListener == listener && mAdId == adId) CloseFullScreen(false);
}

void HouseAdView::Forget(const Listener* listener) {
    // Only the link goes: this runs while the scene is being torn down too, when no object may change.
    if (mListener == listener) mListener = nullptr;
}

void HouseAdView::BtnCloseInter() {
    if (mShowing == Showing::Interstitial && closable()) CloseFullScreen(true);
}

void HouseAdView::BtnCloseVideo() {
    // No wait is asked for here: closing before the end means OnVideoWatched is not sent for this
    // ad.
    if (mShowing == Showing::Video) CloseFullScreen(true);
}

bool HouseAdView::closable() const {
    if (mShowing == Showing::Video) return true;
    return mShowing == Showing::Interstitial && mElapsed >= mSeconds;
}

float HouseAdView::videoProgress() const {
    if (mShowing != Showing::Video) return 0.0f;
    return mSeconds > 0.0f ? std::min(mElapsed / mSeconds, 1.0f) : 1.0f;
}

void HouseAdView::CloseFullScreen(bool notify) {
    // Copied because the fields are cleared before the call: the listener then finds the view free
    // and may open another ad from its notice.
    Listener* listener = mListener;
    const int id = mAdId;
    SetActive(goInter, false);
    SetActive(goVideo, false);
    mShowing = Showing::None;
    mListener = nullptr;
    if (notify && listener) listener->OnAdViewClosed(id);
}

void HouseAdView::Update() {
    // Asleep until an ad opens over the game.
    if (mShowing == Showing::None) {
        Sleep(true);
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && closable()) {
        CloseFullScreen(true);
        // The listener may have opened a new ad during the close; this frame's time must not count
        // toward it.
        return;
    }
    mElapsed += engine::Time::unscaledDeltaTime();
    Refresh();
    MoveActors();
    if (mShowing == Showing::Video && !mWatched && mElapsed >= mSeconds) {
        // Keeps the notice to one per video, since the ad stays on screen and mElapsed goes on
        // growing past mSeconds.
        mWatched = true;
        SetText(txtVideoTitle, StaticLanguage::GetTxt("ad_video_done"));
        SetText(txtVideoClose, StaticLanguage::GetTxt("ad_close"));
        if (mListener) mListener->OnVideoWatched(mAdId);
    }
}

void HouseAdView::Refresh() {
    // With 3 seconds to wait, 1.2 elapsed leaves 1.8, shown as 2; the text is written again only
    // when that becomes 1.
    const int left = WholeSecondsLeft(mSeconds - mElapsed);
    if (mShowing == Showing::Interstitial) {
        const bool open = closable();
        SetActive(goInterClose, open);
        SetActive(goInterWait, !open);
        if (!open && left != mShownCount) SetText(txtInterWait, WithValue("ad_inter_wait", left));
    } else if (mShowing == Showing::Video) {
        if (imgVideoProgress) imgVideoProgress->fillAmount = videoProgress();
        if (left != mShownCount) SetText(txtVideoTime, WithValue("ad_video_time", left));
    }
    mShownCount = left;
}

void HouseAdView::MoveActors() {
    if (mShowing != Showing::Video) return;
    // Round the stage, anticlockwise, each segment a little behind the one before it.
    const float turn = 2.4f * mElapsed;
    // The angles come from the total time, not from steps per frame, so the frame rate does not
    // change the path. One round takes about 2.6 seconds (2 pi / 2.4).
    for (size_t i = 0; i < videoSnake.size(); ++i) {
        engine::GameObject* go = videoSnake[i].get();
        if (!go) continue;
        const float a = turn - 0.32f * static_cast<float>(i);
        go->anchoredPosition({stageRadiusX * std::cos(a), stageRadiusY * std::sin(a)});
    }
    for (size_t i = 0; i < videoCoins.size(); ++i) {
        engine::GameObject* go = videoCoins[i].get();
        if (!go) continue;
        const float bob = 1.0f + 0.08f * std::sin(6.0f * mElapsed + static_cast<float>(i));
        go->localScale({bob, bob, 1.0f});
    }
}
