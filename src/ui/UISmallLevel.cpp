/*
 * Fills a level tile from the profile and answers its tap. The two-number Refresh stores which
 * level the tile stands for before it calls the plain Refresh, which reads those numbers and can
 * be repeated on its own. Both tap handlers ask the profile again whether the level is open, and
 * differ only in the controller they call.
 */
#include "ui/UISmallLevel.h"

#include <string>

#include "framework/QxExtension.h"
#include "game/board/ColorTools.h"
#include "game/board/ResManager.h"
#include "game/player/PlayerData.h"
#include "ui/UILevelCtrl.h"
#include "ui/UILevelCtrl_SmallScorll.h"
#include "ui/UIPopupCtrl.h"

void UISmallLevel::Refresh(int big, int small) {
    gameObject().name("Small_" + std::to_string(small));
    bigNum = big;
    smallNum = small;
    Refresh();
    if (txtName) txtName->text(std::to_string(small));
    if (imgBg) {
        const engine::Color partColour = ResManager::GetLevelColor(big);
        int saturation = static_cast<int>(ColorTools::GetSaturation(partColour));
        // Tile 1 keeps the part's own saturation and each further tile adds one step: from 40 with
        // a step of 5, tile 4 gets 40 + 5 * 3 = 55.
        saturation += ResManager::GetLevelSAddValue(big) * (small - 1);
        const engine::Color face = ColorTools::SetSaturationInt(partColour, saturation);
        imgBg->color(face);
        // An outlined number takes a deep shade of its tile's colour as its outline.
        if (txtName && txtName->outline)
            txtName->outlineColor = {face.r * 0.5f, face.g * 0.5f, face.b * 0.5f, 1.0f};
    }
}

void UISmallLevel::Refresh() {
    const PlayerData* profile = PlayerData::instance();
    starCount = profile->GetLevelStar(bigNum, smallNum);
    // The medal follows every refresh, so a page refreshed on its own shows a fever reached since it was
    // made.
    if (imgMedal) imgMedal->enabled(profile->IsClearLevel(bigNum, smallNum));
    const bool open = profile->IsUnlockSmall(bigNum, smallNum);
    QxTool::QxExtension::SetActiveSafe(goUnlock.get(), open);
    QxTool::QxExtension::SetActiveSafe(goLock.get(), !open);
    if (!open) return;
    // With starCount 2, images 0 and 1 are on and image 2 is off. The comparison is made in int so
    // that -1 turns them all off; as an unsigned number it would be huge and light them all.
    for (size_t i = 0; i < imgsStar.size(); ++i)
        if (imgsStar[i]) imgsStar[i]->enabled(static_cast<int>(i) < starCount);
}

bool UISmallLevel::IsShownOpen() const {
    // Without goUnlock the answer comes from goLock, and a tile with neither counts as open.
    return goUnlock ? goUnlock->activeSelf() : !(goLock && goLock->activeSelf());
}

void UISmallLevel::BtnClick() {
    if (!PlayerData::instance()->IsUnlockSmall(bigNum, smallNum)) {
        UIPopupCtrl::ShowLanguage("tipNeedUnlock");
        return;
    }
    if (UILevelCtrl* ctrl = UILevelCtrl::instance()) ctrl->OnClickSmallLevel(bigNum, smallNum);
}

void UISmallLevel::BtnClick_v2() {
    if (!PlayerData::instance()->IsUnlockSmall(bigNum, smallNum)) {
        UIPopupCtrl::ShowLanguage("tipNeedUnlock");
        return;
    }
    if (UILevelCtrl_SmallScorll* ctrl = UILevelCtrl_SmallScorll::instance())
        ctrl->OnClickSmallLevel(bigNum, smallNum);
}
