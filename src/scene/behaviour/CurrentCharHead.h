#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"

// Shows the head of the character in use on its image each time it is switched on (the start screen's
// button to the characters wears the player's snake).
class CurrentCharHead : public engine::Component {
  public:
    engine::Ref<engine::Image> image;

  protected:
    void OnEnable() override;
};
