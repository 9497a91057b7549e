/*
 * Shows the menu when the flow enters it and, on play, picks a level, reads it and hands it to the
 * flow.
 */
#include "scene/MenuScreen.h"

#include <utility>

#include "data/TextNumber.h"
#include "flow/FlowManager.h"
#include "framework/QxExtension.h"
#include "player/PlayerData.h"
#include "ui/UILevelLoad.h"
#include "ui/UIPanelManager.h"

void MenuScreen::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &MenuScreen::OnState);
}

void MenuScreen::OnState(E_FlowState state) {
    if (state != E_FlowState::Menu) return;
    QxTool::QxExtension::SetActiveSafe(&gameObject(), true);
    if (goParent) goParent->SetActive(true);
    UIPanelManager::SetCurrentPanel(&gameObject());
}

int MenuScreen::NextLevelId() {
    const PlayerData* profile = PlayerData::instance();
    for (int big = 1; big <= 5; ++big)
        for (int small = 1; small <= 10; ++small)
            if (profile->IsUnlockSmall(big, small) && profile->GetLevelStar(big, small) < 0)
                return FlowManager::LevelId(big, small);
    // Reached only when no open level is left to win; a name that is not a number from 1 to 50
    // falls back to level 1.
    auto current = ParseDecimalInt(profile->CurLevelName());
    return current && *current >= 1 && *current <= 50 ? *current : 1;
}

void MenuScreen::BtnPlay() {
    FlowManager* flow = FlowManager::instance();
    if (!flow) return;
    // Ids run from 1 to 50 over five groups of ten: 23 gives 22 / 10 + 1 = 3 and 22 % 10 + 1 = 3.
    const int id = NextLevelId();
    // A level that cannot be read keeps the menu on screen, with a tip.
    auto level = ReadLevelToPlay((id - 1) / 10 + 1, (id - 1) % 10 + 1);
    if (!level) return;
    UIPanelManager::OpenPanel("GamePlayPanel");
    flow->PlayLevel(id, std::move(level));
    if (goParent) goParent->SetActive(false);
}
