/*
 * Builds one row per level from a template and follows the flow's state to show or hide the panel.
 */
#include "game/flow/GM_LevelCtrl.h"

#include "framework/QxExtension.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GM_Level.h"

void GM_LevelCtrl::Start() {
    if (prbLevel && parent) {
        for (const ModelResLevel& model : StaticResLevel::instance()->dictModel) {
            GM_Level* row = QxTool::QxExtension::AddChild(parent.get(), *prbLevel, true, false);
            if (!row) continue;
            levels.emplace_back(row);
            // The loop gives a const model while the row keeps a mutable pointer, so the table is
            // asked for it by id.
            row->Refresh(StaticResLevel::GetModel(model.templateID()));
        }
        // The template is hidden after the copying, so it does not appear as an extra row.
        QxTool::QxExtension::SetActive(prbLevel.get(), false);
    }
    // The handler must also run while the panel is inactive, since it is what switches the panel
    // on again.
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &GM_LevelCtrl::Instance_EventOnState);
}

void GM_LevelCtrl::Refresh() {
    for (auto& row : levels)
        if (row) row->Refresh();
}

void GM_LevelCtrl::Instance_EventOnState(E_FlowState state) {
    if (state == E_FlowState::Play) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    Refresh();
}
