/*
 * Keeps a table of panels by name and a record of the current one, and switches between them. The
 * static functions forward to the one registered manager; every way of opening ends in the
 * _OpenPanel that takes an object, which hides or keeps the old panel and shows the new. Going
 * back is left to the current panel's own UIPanel.
 */
#include "ui/UIPanelManager.h"

#include "ads/AdManager.h"
#include "framework/QxExtension.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "ui/UIBackCloses.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UIPanel.h"
#include "ui/UIPopupCtrl.h"

namespace {
engine::Ref<UIPanelManager>& Slot() {
    static engine::Ref<UIPanelManager> slot;
    ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<UIPanelManager>(); });
    return slot;
}

// Logs a missing manager and returns null, so each static caller tests the result and does nothing
// more. CurrentPanel goes through instance() instead and stays quiet.
UIPanelManager* Checked() {
    UIPanelManager* m = Slot().get();
    if (!m) engine::Log::Error("instance is null");
    return m;
}
}  // namespace

UIPanelManager* UIPanelManager::instance() {
    return Slot().get();
}

void UIPanelManager::Awake() {
    Slot() = engine::Ref<UIPanelManager>(this);
}

engine::GameObject* UIPanelManager::parentPanel() const {
    return mParentPanel ? mParentPanel.get() : &gameObject();
}

engine::GameObject* UIPanelManager::OpenPanelByTemplate(const engine::GameObject* templateObject) {
    UIPanelManager* m = Checked();
    return m ? m->_OpenPanelByTemplate(templateObject) : nullptr;
}
engine::GameObject* UIPanelManager::OpenPanel(engine::GameObject* panel) {
    UIPanelManager* m = Checked();
    return m ? m->_OpenPanel(panel) : nullptr;
}
engine::GameObject* UIPanelManager::OpenPanel(const std::string& name) {
    UIPanelManager* m = Checked();
    return m ? m->_OpenPanel(name) : nullptr;
}
void UIPanelManager::BackCurrentPanel() {
    if (UIPanelManager* m = Checked()) m->_BackCurrentPanel();
}
void UIPanelManager::AddPanel(engine::GameObject* panel) {
    if (UIPanelManager* m = Checked()) m->_AddPanel(panel);
}
// Only records the panel: nothing is shown or hidden here, so the object must already be in the
// wanted state.
void UIPanelManager::SetCurrentPanel(engine::GameObject* panel) {
    if (UIPanelManager* m = Checked()) m->currentPanel = engine::Ref<engine::GameObject>(panel);
}
engine::GameObject* UIPanelManager::CurrentPanel() {
    UIPanelManager* m = instance();
    return m ? m->currentPanel.get() : nullptr;
}

void UIPanelManager::_AddPanel(engine::GameObject* panel) {
    if (!panel) return;
    // Names are the keys, so two panels of the same name cannot both be held; the first one stays.
    auto it = dictPanel.find(panel->name());
    if (it != dictPanel.end()) {
        // A panel made from a template was recorded under its template's name, which it shares.
        if (it->second.get() != panel) engine::Log::Error("panel already added ", panel);
        return;
    }
    dictPanel.emplace(panel->name(), engine::Ref<engine::GameObject>(panel));
}

engine::GameObject* UIPanelManager::_OpenPanel(engine::GameObject* panel) {
    // Opening the current panel again returns it untouched: no popups cleared, no activation, no
    // reordering.
    if (panel == currentPanel.get() && panel) return panel;
    if (!panel) return nullptr;
    if (engine::GameObject* current = currentPanel.get()) {
        auto* ui = panel->GetComponent<UIPanel>();
        // A panel without a UIPanel counts as Toggle and hides the current one.
        if (!ui || ui->showType != UIPanel::ShowType::Additional) current->SetActive(false);
    }
    // Recorded before the activation, so whatever SetActive sets off already finds the new panel
    // as the current one.
    currentPanel = engine::Ref<engine::GameObject>(panel);
    UIPopupCtrl::ClearForNewScreen();
    panel->SetActive(true);
    if (setHierarchy) panel->SetAsLastSibling();
    return panel;
}

engine::GameObject* UIPanelManager::_OpenPanel(const std::string& name) {
    auto it = dictPanel.find(name);
    // An entry can outlive its panel, so the reference is tested as well as the key.
    if (it == dictPanel.end() || !it->second) {
        engine::Log::Info("Don't find panel, name is " + name);
        return nullptr;
    }
    return _OpenPanel(it->second.get());
}

engine::GameObject* UIPanelManager::_OpenPanelByTemplate(const engine::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    engine::GameObject* panel = nullptr;
    auto it = dictPanel.find(templateObject->name());
    if (it != dictPanel.end() && it->second) {
        panel = it->second.get();
    } else {
        panel = QxTool::QxExtension::AddSceneObject(parentPanel(), *templateObject, true, false);
        if (!panel) return nullptr;
        // Assignment replaces an entry whose panel is gone, where emplace would keep it. With the
        // panel recorded, a second call for the same template finds it instead of making another.
        dictPanel[templateObject->name()] = engine::Ref<engine::GameObject>(panel);
    }
    return _OpenPanel(panel);
}

void UIPanelManager::_BackCurrentPanel() {
    engine::GameObject* current = currentPanel.get();
    if (!current) return;
    if (auto* ui = current->GetComponent<UIPanel>()) ui->BackPanel();
}

void UIPanelManager::Update() {
    // Only the back key concerns it, and a key pressed is news.
    SleepUntilInput();
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // A full-screen ad lies over every panel: the back key is the ad's.
    if (AdManager* ads = AdManager::TryInstance(); ads && ads->isShowingFullScreen()) return;
    // One press closes at most one dialog, or one piece laid over the panel, or goes back one panel.
    if (UIDialogCtrl::HasWindow())
        UIDialogCtrl::HideCurrent();
    else if (UIBackCloses* piece = UIBackCloses::Top())
        piece->Close();
    else
        _BackCurrentPanel();
}
