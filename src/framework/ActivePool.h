#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace QxTool {

// A named ring of at most `maxCount` copies of one template (explosions, floating texts, path marks). A
// spawned copy is simply activated; it returns by deactivating itself. When the ring is full, spawning takes
// the oldest copy again even if it is still showing.
class ActivePool : public engine::Component {
  public:
    std::string poolName = "newPool";
    engine::Ref<engine::GameObject> defaultParent;
    engine::Ref<engine::GameObject> templateObject;
    int maxCount = 10;
    bool isPreload = false;
    bool isChangeLayer = true;
    std::vector<engine::Ref<engine::GameObject>> goList;

    int curIndex() const { return mIndex; }
    void curIndex(int value) { mIndex = value + 1 > maxCount ? 0 : value; }
    // Parent of the copies: `defaultParent`, or the pool's own object.
    engine::GameObject* parent() const;
    engine::GameObject* Spawn();

  protected:
    void Awake() override;

  private:
    engine::GameObject* MakeCopy();
    int mIndex = 0;
};

}  // namespace QxTool
