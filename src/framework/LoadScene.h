#pragma once

#include <string>

#include "platform/Component.h"

namespace QxTool {

// Moves on to another scene after a delay of scaled time (the splash screen goes to "Game").
class LoadScene : public engine::Component {
  public:
    std::string sceneName = "Game";
    float delayTime = 2.0f;

  protected:
    void Start() override;
};

}  // namespace QxTool
