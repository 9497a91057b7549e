#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"

// The dots under the paged level selection: the one of the page in view is lit. Asleep between slides.
class PageDots : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> dots;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Wake() { Sleep(false); }
    int mShown = -1;
};
