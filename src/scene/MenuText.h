#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"

// A label of the menus in both languages (screen titles and button captions that the game's text table does
// not hold): it shows the one of the current language and follows every switch.
class MenuText : public engine::Component {
  public:
    std::string en;
    std::string cn;
    // The text it fills; the object's own when unset.
    engine::Ref<engine::Text> txt;

    void Refresh();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    int mSubscription = 0;
};
