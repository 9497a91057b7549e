#include "ui/UIGameFailedPanel.h"

#include "framework/QxExtension.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticLanguage.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "ui/UIPanelManager.h"

void UIGameFailedPanel::Start() {
    if (!FlowManager::TryInstance()) return;
    FlowManager::Subscribe(&FlowManager::eventOnState, this,
                           static_cast<void (UIGameFailedPanel::*)(E_FlowState)>(&UIGameFailedPanel::Show));
    FlowManager::Subscribe(&FlowManager::eventOnFailed, this, &UIGameFailedPanel::OnFailed);
}

void UIGameFailedPanel::OnFailed(E_FailReason reason) {
    const char* key = LanguageKey(reason);
    if (txtReason) txtReason->text(*key ? StaticLanguage::GetTxt(key) : std::string());
}

void UIGameFailedPanel::Show(E_FlowState state) {
    if (state != E_FlowState::Failed) {
        // A level started from elsewhere (the debug panel) while the panel waited must not get it on top.
        CancelInvoke();
        if (goParent) goParent->SetActive(false);
        return;
    }
    // A demonstration that lost (a proof the rules no longer win) ends on the hint's own panel.
    if (HintRoute::running()) return;
    // Scaled time: the wait stands still while an advert holds the game.
    engine::Ref<UIGameFailedPanel> self(this);
    Invoke(
        [self] {
            if (self) self->Show();
        },
        GlobalParms::GetFloat("uiFailWaitShowTime"));
}

void UIGameFailedPanel::Show() {
    // The buttons switch off only goParent, so it has to be switched on again here along with the
    // component's own object.
    QxTool::QxExtension::SetActiveSafe(&gameObject(), true);
    if (goParent) goParent->SetActive(true);
    UIPanelManager::SetCurrentPanel(&gameObject());
}

void UIGameFailedPanel::BtnRestart() {
    if (FlowManager* flow = FlowManager::instance()) flow->ReStart();
    if (goParent) goParent->SetActive(false);
}

void UIGameFailedPanel::BtnBackMenu() {
    if (goParent) goParent->SetActive(false);
    if (FlowManager* flow = FlowManager::instance()) flow->BackToMenu();
}
