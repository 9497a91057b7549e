#pragma once

#include <string>

#include "platform/Component.h"

// Opens an address in the system's browser when tapped (bound in the scene to a button).
class UIOpenUrl : public engine::Component {
  public:
    std::string url;

    void OnClick();
};
