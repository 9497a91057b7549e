#pragma once

#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Modal windows stacked over the panels, with one shared dimming background (shown while any window is
// open) and an optional shared close button. The last open window is the current one. The class-level
// operations forward to the last controller created; without one they log "instance is null".
class UIDialogCtrl : public engine::Component {
  public:
    // Where windows made from templates go; the controller's own object when unset.
    engine::Ref<engine::GameObject> mParentWindow;
    // An opened window moves to the end of its parent's children, the background directly beneath it.
    bool setHierarchy = true;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> btnClose;
    bool canClickBgToClose = true;
    // Windows made from templates, by template.
    std::map<const engine::GameObject*, engine::Ref<engine::GameObject>> dictWindow;
    // Oldest first; the last one is the current window.
    std::vector<engine::Ref<engine::GameObject>> openWindows;

    // The controller, or null without the error line.
    static UIDialogCtrl* instance();
    engine::GameObject* parentWindow() const;
    engine::GameObject* currentWindow() const;

    static void OpenDialogByTemplate(const engine::GameObject* templateObject);
    static void OpenDialogByWindow(engine::GameObject* window);
    static void HideCurrent();
    static void HideWindow(engine::GameObject* window);
    static void HideAll();
    static void SetCloseButton(bool active);
    static bool HasWindow();
    static bool CanClickBgToClose();
    static void CanClickBgToClose(bool value);

    // Tap handlers of the background and of the close button.
    void OnClickBackGround();
    void OnClickClose() { _HideCurrent(); }

    void _OpenDialogByTemplate(const engine::GameObject* templateObject);
    void _OpenDialogByWindow(engine::GameObject* window);
    void _HideCurrent() { _HideWindow(currentWindow()); }
    void _HideWindow(engine::GameObject* window);
    void _HideAll();

  protected:
    void Awake() override;

  private:
    void Push(engine::GameObject* window);
    void Pop();
    void RemoveFirst(engine::GameObject* window);
};
