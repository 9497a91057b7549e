#pragma once

#include "framework/ResourcesManager.h"
#include "framework/TypeName.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Statics.h"

namespace QxTool {

// A manager whose data sits on a stored template loaded by path when first needed. `instance()` is a live
// copy in the scene; `templateInstance()` is the component on the template itself (no copy is made).
template <class T>
class ResourcesInstance : public engine::Component {
  public:
    static T* instance() {
        engine::Ref<T>& slot = Live();
        if (!slot) {
            T* found = engine::Scene::Active().FindObjectOfType<T>();
            if (!found) {
                if (T* tpl = LoadTemplate()) {
                    engine::GameObject* copy =
                        engine::Scene::Active().Instantiate(tpl->gameObject(), nullptr);
                    copy->localPosition({});
                    copy->localRotation(0.0f);
                    copy->localScale({1, 1, 1});
                    found = copy->GetComponent<T>();
                }
            }
            // A copy registers itself (and initialises) when it wakes up; initialise only what did not.
            if (found && slot.get() != found) {
                slot = engine::Ref<T>(found);
                static_cast<ResourcesInstance<T>*>(found)->OnInit();
            }
        }
        return slot.get();
    }

    static T* templateInstance() {
        engine::Ref<T>& slot = Template();
        if (!slot) slot = engine::Ref<T>(LoadTemplate());
        return slot.get();
    }

  protected:
    virtual void OnInit() {}

    void Awake() override {
        engine::Ref<T>& slot = Live();
        T* self = static_cast<T*>(this);
        if (!slot) {
            slot = engine::Ref<T>(self);
            OnInit();
        } else if (slot.get() != self) {
            engine::Log::Error(" multi-singleton in scene!!! ", this);
            gameObject().SetActive(false);
        }
    }

  private:
    static T* LoadTemplate() {
        std::string path = ResourcesManager::GetPath(FullTypeName<T>());
        engine::GameObject* go = engine::Assets::LoadObject(path);
        if (!go) {
            engine::Log::Error("go is null  " + path);
            return nullptr;
        }
        return go->GetComponent<T>();
    }
    static engine::Ref<T>& Live() {
        static engine::Ref<T> slot;
        ENGINE_REGISTER_STATIC_RESET([] { Live() = engine::Ref<T>(); });
        return slot;
    }
    static engine::Ref<T>& Template() {
        static engine::Ref<T> slot;
        ENGINE_REGISTER_STATIC_RESET([] { Template() = engine::Ref<T>(); });
        return slot;
    }
};

}  // namespace QxTool
