#pragma once

#include <string>

#include "game/data/UILanguageText.h"

// A label of the menus in both languages (screen titles and button captions that the game's text table does
// not hold): it shows the one of the current language and follows every switch, as a keyed text does.
class MenuText : public UILanguageText {
  public:
    std::string en;
    std::string cn;

  protected:
    std::string TextNow() const override;
};
