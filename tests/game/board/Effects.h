#pragma once

#include <string>
#include <vector>

#include "framework/ActivePool.h"
#include "framework/ActivePoolManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace testing_support {

// The copies of a named effect pool that are showing now.
inline std::vector<engine::GameObject*> ShowingEffects(const std::string& pool) {
    std::vector<engine::GameObject*> out;
    QxTool::ActivePool* p = QxTool::ActivePoolManager::instance()->GetPool(pool);
    if (!p) return out;
    for (auto& go : p->goList)
        if (go && go->activeSelf()) out.push_back(go.get());
    return out;
}

// The texts that the showing copies of a pool carry on their first child.
inline std::vector<std::string> ShowingTexts(const std::string& pool) {
    std::vector<std::string> out;
    for (engine::GameObject* go : ShowingEffects(pool))
        if (go->childCount() > 0)
            if (auto* t = go->GetChild(0)->GetComponent<engine::Text>()) out.push_back(t->text());
    return out;
}

// Ends every showing copy of a pool at once.
inline void HideEffects(const std::string& pool) {
    for (engine::GameObject* go : ShowingEffects(pool))
        go->SetActive(false);
}

}  // namespace testing_support
