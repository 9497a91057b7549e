#pragma once

#include <map>
#include <string>

#include "platform/Component.h"

// A registry of named scene objects ("Bricks", "LeftButtom"): a component with a non-empty name registers its
// object when created (the first of a name wins) and can switch the object off at once, so that an object can
// be registered while hidden.
class QxFindObj : public engine::Component {
  public:
    std::string findName;
    bool deactiveOnAwake = false;

    static QxFindObj* Get(const std::string& name);
    static engine::GameObject* GetObj(const std::string& name);
    static std::map<std::string, engine::Ref<QxFindObj>>& list();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
