/*
 * Runs a level selection with one row of part tiles and one set of level tiles that is refilled
 * for whichever part is selected. Awake clones both from their first tile; afterwards the side
 * buttons and the part tiles go through Select, which changes curBigNum and has RefreshLevels
 * redraw the screen from it. Starting a level sets mStarting, and the return to the menu clears it
 * and redraws.
 */
#include "ui/UILevelCtrl_SmallScorll.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/LastInstance.h"
#include "framework/QxExtension.h"
#include "framework/QxTools.h"
#include "game/board/ResManager.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "ui/UIBigLevel.h"
#include "ui/UILevelKeys.h"
#include "ui/UILevelLoad.h"
#include "ui/UIPanelManager.h"
#include "ui/UISmallLevel.h"

UILevelCtrl_SmallScorll* UILevelCtrl_SmallScorll::instance() {
    return QxTool::LastInstance<UILevelCtrl_SmallScorll>::Get();
}

void UILevelCtrl_SmallScorll::Awake() {
    QxTool::LastInstance<UILevelCtrl_SmallScorll>::Set(this);
    if (FlowManager::TryInstance())
        FlowManager::Subscribe(&FlowManager::eventOnState, this, &UILevelCtrl_SmallScorll::Show);
    // A profile naming a part that does not exist opens on the nearest one.
    curBigNum = std::clamp(PlayerData::instance()->LastBigLevel(), 1, BIGLEVELCOUNT);
    if (big01) {
        big01->Refresh(1);
        bigLevels.push_back(big01);
        for (int big = 2; big <= BIGLEVELCOUNT; ++big) {
            UIBigLevel* copy = QxTool::QxTools::AddChildByClone(*big01, true, false);
            if (!copy) continue;
            copy->Refresh(big);
            bigLevels.emplace_back(copy);
        }
        if (UIBigLevel* selected = bigLevels[static_cast<size_t>(curBigNum - 1)].get()) selected->AddSize();
    }
    // These tiles are made once and reused: changing the part only calls Refresh on them with
    // another part number.
    if (small01) {
        small01->Refresh(curBigNum, 1);
        sLevels.push_back(small01);
        for (int small = 2; small <= SMALLLEVELCOUNT; ++small) {
            UISmallLevel* copy = QxTool::QxTools::AddChildByClone(*small01, true, false);
            if (!copy) continue;
            copy->Refresh(curBigNum, small);
            sLevels.emplace_back(copy);
        }
    }
    RefreshLevels();
}

void UILevelCtrl_SmallScorll::RefreshLevels() {
    for (size_t i = 0; i < bigLevels.size(); ++i) {
        UIBigLevel* tile = bigLevels[i].get();
        if (!tile) continue;
        // Index 0 is part 1, so with curBigNum at 3 the tile at index 2 is enlarged and the others
        // get Resize.
        if (static_cast<int>(i) == curBigNum - 1)
            tile->AddSize();
        else
            tile->Resize();
        tile->Refresh();
    }
    QxTool::QxExtension::SetActiveSafe(goBtnLeft.get(), curBigNum != 1);
    QxTool::QxExtension::SetActiveSafe(goBtnRight.get(), curBigNum != BIGLEVELCOUNT);
    for (size_t i = 0; i < sLevels.size(); ++i)
        if (UISmallLevel* tile = sLevels[i].get()) tile->Refresh(curBigNum, static_cast<int>(i) + 1);
    if (imgBg) imgBg->sprite(ResManager::GetLevelBg(curBigNum));
    if (txtBigNum) txtBigNum->text("Part " + std::to_string(curBigNum));
    // Switched off and on, the row lays itself out again with the new tile sizes.
    if (engine::HorizontalLayoutGroup* row = layoutGroup.get()) {
        row->enabled(false);
        row->enabled(true);
    }
    // Comes last, as the highlight is picked from curBigNum and drawn on the tiles refreshed
    // above. The component is optional.
    if (UILevelKeys* keys = GetComponent<UILevelKeys>()) keys->FocusNewest(*this);
}

void UILevelCtrl_SmallScorll::Show(E_FlowState state) {
    if (state == E_FlowState::Play) {
        // However the level was started, the screen is out of the way and refreshes when it comes back.
        QxTool::QxExtension::SetActiveSafe(goParent.get(), false);
        return;
    }
    // A Menu state while the screen already shows is ignored, so nothing is redrawn and mStarting
    // keeps its value.
    if (state != E_FlowState::Menu || !goParent || goParent->activeSelf()) return;
    mStarting = false;
    goParent->SetActive(true);
    RefreshLevels();
}

void UILevelCtrl_SmallScorll::Select(int bigNum) {
    // The left button at part 1 asks for 0 and gets 1, so callers need no range check of their
    // own.
    curBigNum = std::clamp(bigNum, 1, BIGLEVELCOUNT);
    RefreshLevels();
}

void UILevelCtrl_SmallScorll::OnClickLeft() {
    Select(curBigNum - 1);
}

void UILevelCtrl_SmallScorll::OnClickRight() {
    Select(curBigNum + 1);
}

void UILevelCtrl_SmallScorll::OnSelectBigLevel(const UIBigLevel& tile) {
    Select(tile.number);
}

bool UILevelCtrl_SmallScorll::IsBusy() const {
    return mStarting;
}

void UILevelCtrl_SmallScorll::OnClickSmallLevel(int bigNum, int smallNum) {
    FlowManager* flow = FlowManager::instance();
    if (IsBusy() || !flow) return;
    // A level that cannot be read keeps the screen as it is, with a tip.
    auto level = ReadLevelToPlay(bigNum, smallNum);
    if (!level) return;
    // From here a second tap is refused until Show brings the screen back for the menu; a failed
    // read returns before this, leaving the tiles usable.
    mStarting = true;
    // The panel is looked up by name, so it must already be registered with UIPanelManager;
    // otherwise OpenPanel logs and opens nothing, and the level still starts.
    UIPanelManager::OpenPanel("GamePlayPanel");
    PlayerData::instance()->SetLastBigNum(bigNum);
    flow->PlayLevel(FlowManager::LevelId(bigNum, smallNum), std::move(level));
    QxTool::QxExtension::SetActiveSafe(goParent.get(), false);
}
