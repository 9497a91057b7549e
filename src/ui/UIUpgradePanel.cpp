/*
 * Clones the template row item01 for each further item that can be upgraded, then on later enables
 * only refreshes the text of the rows it kept.
 */
#include "ui/UIUpgradePanel.h"

#include "framework/QxExtension.h"
#include "game/data/StaticResItem.h"
#include "ui/UIUpgradeItem.h"

void UIUpgradePanel::Start() {
    if (!item01) return;
    items = {item01};
    bool first = true;
    for (const ModelResItem& model : StaticResItem::instance()->dictModel) {
        if (first) {
            // The first row shows the first item whether or not it can be upgraded.
            item01->Refresh(&model);
            first = false;
            continue;
        }
        if (!model.CanUpgrade()) continue;
        UIUpgradeItem* row = QxTool::QxExtension::Clone(*item01, true, false);
        if (!row) continue;
        row->Refresh(&model);
        items.emplace_back(row);
    }
    // Set last, so OnEnable leaves the rows alone until they exist; without a template it stays
    // false.
    mBuilt = true;
}

void UIUpgradePanel::OnEnable() {
    if (!mBuilt) return;
    for (auto& row : items)
        if (row) row->RefreshText();
}
