/*
 * Maps pool names to the pools that register themselves, and forwards a spawn request to the pool
 * of that name. An unknown name yields null.
 */
#include "framework/ActivePoolManager.h"

#include "platform/Log.h"

namespace QxTool {

void ActivePoolManager::AddPool(const std::string& name, ActivePool* pool) {
    auto it = pools.find(name);
    // An entry whose pool is gone tests false, so a new pool may take over its name.
    if (it != pools.end() && it->second) {
        engine::Log::Error("already contains this pool,The old Pool:", it->second.get());
        engine::Log::Error("The new Pool:", pool);
        return;
    }
    pools[name] = engine::Ref<ActivePool>(pool);
}

engine::GameObject* ActivePoolManager::Spawn(const std::string& poolName) {
    ActivePool* pool = GetPool(poolName);
    return pool ? pool->Spawn() : nullptr;
}

ActivePool* ActivePoolManager::GetPool(const std::string& name) const {
    auto it = pools.find(name);
    return it == pools.end() ? nullptr : it->second.get();
}

}  // namespace QxTool
