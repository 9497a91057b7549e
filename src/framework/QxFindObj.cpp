/*
 * Keeps a static map from names to weak handles. Awake fills it and the lookups read it, answering
 * null for an unknown name or a destroyed component.
 */
#include "framework/QxFindObj.h"

#include "platform/GameObject.h"
#include "platform/Statics.h"

std::map<std::string, engine::Ref<QxFindObj>>& QxFindObj::list() {
    static std::map<std::string, engine::Ref<QxFindObj>> registry;
    ENGINE_REGISTER_STATIC_RESET([] { list().clear(); });
    return registry;
}

QxFindObj* QxFindObj::Get(const std::string& name) {
    auto& l = list();
    auto it = l.find(name);
    return it == l.end() ? nullptr : it->second.get();
}

engine::GameObject* QxFindObj::GetObj(const std::string& name) {
    QxFindObj* f = Get(name);
    return f ? &f->gameObject() : nullptr;
}

void QxFindObj::Awake() {
    auto& l = list();
    if (!findName.empty()) {
        auto it = l.find(findName);
        // A name is taken over only when its holder has been destroyed.
        if (it == l.end() || !it->second) l[findName] = engine::Ref<QxFindObj>(this);
    }
    // Done after registering, so the hidden object can still be looked up.
    if (deactiveOnAwake) gameObject().SetActive(false);
}

void QxFindObj::OnDestroy() {
    // The entry goes whichever component holds it, as the registry always did.
    list().erase(findName);
}
