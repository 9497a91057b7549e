/*
 * Static calls find the controller through one slot filled in Awake, then run the matching
 * underscore method on it. Opening by template first finds or makes the template's window, kept in
 * dictWindow, and then goes on as opening by window. Openings and closings meet in openWindows,
 * whose order picks the window that becomes current after a close. Before Awake has run, these
 * calls open and close nothing.
 */
#include "ui/UIDialogCtrl.h"

#include <algorithm>

#include "framework/QxExtension.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {
engine::Ref<UIDialogCtrl>& Slot() {
    static engine::Ref<UIDialogCtrl> slot;
    ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<UIDialogCtrl>(); });
    return slot;
}

UIDialogCtrl* Checked() {
    UIDialogCtrl* c = Slot().get();
    if (!c) engine::Log::Error("instance is null");
    return c;
}
}  // namespace

UIDialogCtrl* UIDialogCtrl::instance() {
    return Slot().get();
}

void UIDialogCtrl::Awake() {
    Slot() = engine::Ref<UIDialogCtrl>(this);
}

engine::GameObject* UIDialogCtrl::parentWindow() const {
    return mParentWindow ? mParentWindow.get() : &gameObject();
}

engine::GameObject* UIDialogCtrl::currentWindow() const {
    return openWindows.empty() ? nullptr : openWindows.back().get();
}

void UIDialogCtrl::OpenDialogByTemplate(const engine::GameObject* templateObject) {
    if (UIDialogCtrl* c = Checked()) c->_OpenDialogByTemplate(templateObject);
}
void UIDialogCtrl::OpenDialogByWindow(engine::GameObject* window) {
    if (UIDialogCtrl* c = Checked()) c->_OpenDialogByWindow(window);
}
void UIDialogCtrl::HideCurrent() {
    if (UIDialogCtrl* c = Checked()) c->_HideCurrent();
}
void UIDialogCtrl::HideWindow(engine::GameObject* window) {
    if (UIDialogCtrl* c = Checked()) c->_HideWindow(window);
}
void UIDialogCtrl::HideAll() {
    if (UIDialogCtrl* c = Checked()) c->_HideAll();
}
void UIDialogCtrl::SetCloseButton(bool active) {
    UIDialogCtrl* c = Checked();
    if (c && c->btnClose) c->btnClose->SetActive(active);
}
// Asks quietly: without a controller the answer is no, and no error line is logged.
bool UIDialogCtrl::HasWindow() {
    UIDialogCtrl* c = instance();
    return c && c->currentWindow();
}
bool UIDialogCtrl::CanClickBgToClose() {
    UIDialogCtrl* c = instance();
    return c && c->canClickBgToClose;
}
void UIDialogCtrl::CanClickBgToClose(bool value) {
    if (UIDialogCtrl* c = instance()) c->canClickBgToClose = value;
}

void UIDialogCtrl::OnClickBackGround() {
    if (canClickBgToClose) _HideCurrent();
}

void UIDialogCtrl::RemoveFirst(engine::GameObject* window) {
    auto it = std::find_if(openWindows.begin(), openWindows.end(),
                           [window](const engine::Ref<engine::GameObject>& w) { return w.get() == window; });
    if (it != openWindows.end()) openWindows.erase(it);
}

// Removing the old entry first keeps a window in the list once. With A, B open, opening A again
// gives B, A.
void UIDialogCtrl::Push(engine::GameObject* window) {
    RemoveFirst(window);
    openWindows.emplace_back(window);
}

void UIDialogCtrl::Pop() {
    if (!openWindows.empty()) openWindows.pop_back();
    // The background is shared, so closing one of two windows leaves it on and closing the second
    // switches it off.
    if (openWindows.empty() && background) background->SetActive(false);
}

void UIDialogCtrl::_OpenDialogByWindow(engine::GameObject* window) {
    // Opening the window that is already current changes neither the list nor the hierarchy.
    if (!window || window == currentWindow()) return;
    Push(window);
    window->SetActive(true);
    if (setHierarchy) {
        window->SetAsLastSibling();
        engine::GameObject* bg = background.get();
        // Sibling indexes compare only under one parent, and a background that is itself the
        // parent cannot lie beneath its child. With children background, A, B, opening A gives
        // background, B, A; index 2 - 1 = 1 then gives B, background, A.
        if (bg && bg != parentWindow() && bg->parent() == window->parent())
            bg->SetSiblingIndex(window->GetSiblingIndex() - 1);
    }
    if (background) background->SetActive(true);
}

void UIDialogCtrl::_OpenDialogByTemplate(const engine::GameObject* templateObject) {
    if (!templateObject) return;
    // A first opening adds an empty entry here, and the reference lets the new window be stored
    // straight into the map.
    engine::Ref<engine::GameObject>& slot = dictWindow[templateObject];
    // A window whose object was destroyed is made afresh.
    if (!slot)
        slot = engine::Ref<engine::GameObject>(
            QxTool::QxExtension::AddSceneObject(parentWindow(), *templateObject, true, false));
    _OpenDialogByWindow(slot.get());
}

void UIDialogCtrl::_HideWindow(engine::GameObject* window) {
    if (!window) return;
    window->SetActive(false);
    // Closing a window further down the list leaves the current one and the background alone; a
    // window not in the list is merely switched off.
    if (window == currentWindow())
        Pop();
    else
        RemoveFirst(window);
}

void UIDialogCtrl::_HideAll() {
    for (auto& [tpl, window] : dictWindow)
        if (window && window->activeSelf()) window->SetActive(false);
    openWindows.clear();
    if (background) background->SetActive(false);
}
