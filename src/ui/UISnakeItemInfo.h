#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

class ModelResChar;

// The detail of one character: its name, price and ability (hidden as "?????" and "!!??" while it is locked),
// its egg or its head, and whether it is the one in use. It is also the popup that greets a new character.
class UISnakeItemInfo : public engine::Component {
  public:
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtAbility;
    engine::Ref<engine::Text> txtSelect;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goUnlock;
    engine::Ref<engine::Image> imgEgg;
    engine::Ref<engine::Image> imgHead;
    ModelResChar* model = nullptr;

    void Refresh(ModelResChar* model);
    // The shown character's sound (the first character's when none is shown).
    void PlaySound();
    // Closes the popup.
    void OnClickClose();

  protected:
    // The shown character's texts follow every switch of the language.
    void Start() override;

  private:
    void RefreshText() { Refresh(model); }
};
