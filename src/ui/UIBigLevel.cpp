/*
 * Fills a tile in two steps: the numbered Refresh sets what depends on the part alone, and the
 * plain one rereads stars and lock for the part kept in number. A tap hands the tile to the level
 * controller, if there is one.
 */
#include "ui/UIBigLevel.h"

#include <string>

#include "framework/QxExtension.h"
#include "game/board/ResManager.h"
#include "game/data/StaticResScene.h"
#include "game/player/PlayerData.h"
#include "ui/UILevelCtrl_SmallScorll.h"

void UIBigLevel::Refresh(int bigNum) {
    gameObject().name("Big_" + std::to_string(bigNum));
    number = bigNum;
    if (txtNumInfo) txtNumInfo->text("Part" + std::to_string(bigNum));
    // Needs number set above, since it looks up both stars and lock by it.
    Refresh();
    if (imgBg) imgBg->sprite(ResManager::GetBigIcon(bigNum));
}

void UIBigLevel::Refresh() {
    starCount = PlayerData::instance()->GetBigLevelStar(number);
    if (txtStarInfo) txtStarInfo->text(std::to_string(starCount) + "/" + std::to_string(StarSum));
    const ModelResScene* group = StaticResScene::GetModel(std::to_string(number));
    // A part without a row in the table shows as locked, and its star requirement text stays as it
    // was.
    const bool open = group && group->IsUnlock();
    QxTool::QxExtension::SetActiveSafe(goUnlcok.get(), open);
    QxTool::QxExtension::SetActiveSafe(goLock.get(), !open);
    if (textUnlcok && group) textUnlcok->text(std::to_string(group->Unlock()));
}

void UIBigLevel::AddSize() {
    gameObject().sizeDelta({kSelectedSize, kSelectedSize});
}

void UIBigLevel::Resize() {
    gameObject().sizeDelta({kNormalSize, kNormalSize});
}

void UIBigLevel::BtnClick_v2() {
    if (UILevelCtrl_SmallScorll* ctrl = UILevelCtrl_SmallScorll::instance()) ctrl->OnSelectBigLevel(*this);
}
