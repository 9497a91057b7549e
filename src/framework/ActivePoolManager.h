#pragma once

#include <map>
#include <string>

#include "framework/ActivePool.h"
#include "framework/Singleton.h"
#include "platform/Object.h"

namespace QxTool {

// Named pools of short-lived objects; callers spawn by pool name.
class ActivePoolManager : public Singleton<ActivePoolManager> {
  public:
    // Registers `pool` under `name`; a taken name is reported and the new pool ignored.
    void AddPool(const std::string& name, ActivePool* pool);
    // The named pool's next object, or null when no pool has that name.
    engine::GameObject* Spawn(const std::string& poolName);
    ActivePool* GetPool(const std::string& name) const;

    std::map<std::string, engine::Ref<ActivePool>> pools;
};

}  // namespace QxTool
