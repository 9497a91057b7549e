#include "ui/UILevelKeys.h"

#include "ads/AdManager.h"
#include "framework/QxExtension.h"
#include "game/player/PlayerData.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "ui/UIBackCloses.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UILevelCtrl_SmallScorll.h"
#include "ui/UISmallLevel.h"

namespace {
constexpr int kTiles = UILevelCtrl_SmallScorll::SMALLLEVELCOUNT;
constexpr int kRow = 5;
}  // namespace

bool UILevelKeys::Listening() const {
    // It lives on the start screen's panel, so it hears keys only while that shows; a dialog, a piece laid
    // over it (the debug drawer) or a full-screen ad takes them.
    if (UIDialogCtrl::HasWindow() || UIBackCloses::Top()) return false;
    const AdManager* ads = AdManager::TryInstance();
    return !ads || !ads->isShowingFullScreen();
}

void UILevelKeys::FocusNewest(const UILevelCtrl_SmallScorll& list) {
    mFocus = 1;
    const PlayerData* profile = PlayerData::instance();
    for (int small = kTiles; small >= 1; --small)
        if (profile->IsUnlockSmall(list.curBigNum, small)) {
            mFocus = small;
            break;
        }
    Draw(list);
}

void UILevelKeys::Draw(const UILevelCtrl_SmallScorll& list) const {
    for (size_t i = 0; i < list.sLevels.size(); ++i)
        if (const UISmallLevel* tile = list.sLevels[i].get())
            QxTool::QxExtension::SetActiveSafe(tile->goFocus.get(),
                                               mShown && static_cast<int>(i) + 1 == mFocus);
}

void UILevelKeys::Update() {
    // It answers keys only.
    SleepUntilInput();
    UILevelCtrl_SmallScorll* list = UILevelCtrl_SmallScorll::instance();
    if (!list || !Listening()) return;
    using engine::Input;
    using engine::KeyCode;
    const bool enter = Input::GetKeyDown(KeyCode::Return);
    int step = 0;
    if (Input::GetKeyDown(KeyCode::Left))
        step = -1;
    else if (Input::GetKeyDown(KeyCode::Right))
        step = 1;
    else if (Input::GetKeyDown(KeyCode::Up))
        step = -kRow;
    else if (Input::GetKeyDown(KeyCode::Down))
        step = kRow;
    if (!enter && step == 0) return;
    if (!mShown) {
        mShown = true;
        Draw(*list);
        return;
    }
    if (enter) {
        const size_t at = static_cast<size_t>(mFocus - 1);
        UISmallLevel* tile = at < list->sLevels.size() ? list->sLevels[at].get() : nullptr;
        if (auto* button = tile ? tile->GetComponent<engine::Button>() : nullptr) button->Click();
        return;
    }
    int next = mFocus + step;
    // Past either end of the ten tiles, the part before or after comes into view, as its button would bring
    // it.
    if (step == -1 && next < 1 && list->curBigNum > 1) {
        list->OnClickLeft();
        next = kTiles;
    } else if (step == 1 && next > kTiles && list->curBigNum < UILevelCtrl_SmallScorll::BIGLEVELCOUNT) {
        list->OnClickRight();
        next = 1;
    }
    if (next >= 1 && next <= kTiles) mFocus = next;
    Draw(*list);
}
