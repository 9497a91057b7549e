/*
 * Hands out copies of a template, made in advance or as needed. Until the list holds `maxCount`
 * copies, a spawn prefers an idle copy and otherwise makes a new one; after that the index walks
 * round the list.
 */
#include "framework/ActivePool.h"

#include "framework/ActivePoolManager.h"
#include "framework/QxTools.h"

namespace QxTool {

engine::GameObject* ActivePool::parent() const {
    return defaultParent ? defaultParent.get() : &gameObject();
}

engine::GameObject* ActivePool::MakeCopy() {
    if (!templateObject) return nullptr;
    return QxTools::AddSceneObj(parent(), *templateObject, isChangeLayer);
}

void ActivePool::Awake() {
    // Registered before the preload test, so that pools filled on demand can be found too.
    if (ActivePoolManager* manager = ActivePoolManager::instance()) manager->AddPool(poolName, this);
    if (!isPreload) return;
    // A negative count would turn into a huge size, hence the clamp to 0.
    goList.reserve(static_cast<size_t>(maxCount > 0 ? maxCount : 0));
    for (int i = 0; i < maxCount; ++i) {
        engine::GameObject* copy = MakeCopy();
        if (!copy) break;
        goList.emplace_back(copy);
        copy->SetActive(false);
    }
}

engine::GameObject* ActivePool::Spawn() {
    engine::GameObject* obj = nullptr;
    const int count = static_cast<int>(goList.size());
    if (mIndex < count) {  // preloaded, or the ring is complete
        obj = goList[static_cast<size_t>(mIndex)].get();
        if (!obj) {
            // A copy destroyed from outside is replaced in its ring slot.
            obj = MakeCopy();
            goList[static_cast<size_t>(mIndex)] = engine::Ref<engine::GameObject>(obj);
        }
    } else {
        for (const auto& ref : goList) {
            if (ref && !ref->activeSelf()) {
                obj = ref.get();
                break;
            }
        }
        if (obj) {
            // Reuse fills no new slot, so this step back cancels the advance below: with one idle
            // copy the index goes from 1 to 0 and back to 1.
            mIndex = mIndex > maxCount ? 0 : mIndex - 1;
        } else {
            obj = MakeCopy();
            if (obj) goList.emplace_back(obj);
        }
    }
    // The index has not advanced, so the next call tries the same slot again.
    if (!obj) return nullptr;
    obj->SetActive(true);
    // With `maxCount` 3 the index runs 0, 1, 2, 0.
    mIndex = mIndex + 1 >= maxCount ? 0 : mIndex + 1;
    return obj;
}

}  // namespace QxTool
