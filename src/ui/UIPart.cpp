/*
 * Builds one page of the level selection and later updates it from its parts. The tiles are copied
 * from the template held by the level screen's controller; without that controller the page still
 * gets its background, title and header.
 */
#include "ui/UIPart.h"

#include <string>

#include "framework/QxTools.h"
#include "game/board/ResManager.h"
#include "ui/UIBigLevel.h"
#include "ui/UILevelCtrl.h"
#include "ui/UISmallLevel.h"

void UIPart::Init(int bigNum) {
    gameObject().name("Page_" + std::to_string(bigNum));
    if (imgBg) imgBg->sprite(ResManager::GetLevelBg(bigNum));
    if (txtTitle) txtTitle->text("Part " + std::to_string(bigNum));
    UILevelCtrl* ctrl = UILevelCtrl::instance();
    const UISmallLevel* tile = ctrl ? ctrl->prbSmallLevel.get() : nullptr;
    if (tile && parentLevels) {
        for (size_t k = 0; k < levels.size(); ++k) {
            UISmallLevel* made = QxTool::QxTools::AddChild(parentLevels.get(), *tile, true, false);
            levels[k] = engine::Ref<UISmallLevel>(made);
            // Slot k shows small level k + 1, so slot 0 is level 1.
            if (made) made->Refresh(bigNum, static_cast<int>(k) + 1);
        }
    }
    if (bigLevel) bigLevel->Refresh(bigNum);
}

void UIPart::Refresh() {
    for (auto& tile : levels)
        if (tile) tile->Refresh();
    if (bigLevel) bigLevel->Refresh();
}
