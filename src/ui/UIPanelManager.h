#pragma once

#include <string>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Every screen of the game is a panel under one user-interface root; at most one is current. The manager
// switches panels, keeps them by name, and reads the back key every frame: one press closes the top dialog,
// or else the piece laid over the panel last (UIBackCloses), or else runs the current panel's back operation.
// The class-level operations forward to the last manager created; without one they log "instance is null" and
// do nothing.
class UIPanelManager : public engine::Component {
  public:
    // Where panels made from templates go; the manager's own object when unset.
    engine::Ref<engine::GameObject> mParentPanel;
    // An opened panel moves to the end of its parent's children (drawn above its siblings).
    bool setHierarchy = true;
    engine::Ref<engine::GameObject> currentPanel;
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> dictPanel;

    // The manager, or null without the error line.
    static UIPanelManager* instance();
    engine::GameObject* parentPanel() const;

    static engine::GameObject* OpenPanelByTemplate(const engine::GameObject* templateObject);
    static engine::GameObject* OpenPanel(engine::GameObject* panel);
    static engine::GameObject* OpenPanel(const std::string& name);
    static void BackCurrentPanel();
    static void AddPanel(engine::GameObject* panel);
    // Makes `panel` current without showing or hiding anything.
    static void SetCurrentPanel(engine::GameObject* panel);
    // The current panel, or null (also without a manager, and without logging).
    static engine::GameObject* CurrentPanel();

    engine::GameObject* _OpenPanelByTemplate(const engine::GameObject* templateObject);
    engine::GameObject* _OpenPanel(engine::GameObject* panel);
    engine::GameObject* _OpenPanel(const std::string& name);
    void _BackCurrentPanel();
    void _AddPanel(engine::GameObject* panel);

  protected:
    void Awake() override;
    void Update() override;
};
