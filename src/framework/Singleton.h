#pragma once

#include "framework/TypeName.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Statics.h"

// A manager that exists once per scene, reached through T::instance(). It is registered by whichever comes
// first: its own creation or the first request. A second object of the same type is switched off.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* instance() {
        engine::Ref<T>& slot = Slot();
        bool justRegistered = false;
        if (!slot) {
            slot = engine::Ref<T>(engine::Scene::Active().FindObjectOfType<T>());
            justRegistered = static_cast<bool>(slot);
        }
        if (!slot) {
            engine::Log::Error(QxTool::FullTypeName<T>() + " - instance is null");
            return nullptr;
        }
        T* inst = slot.get();
        if (justRegistered && !inst->isInit) {
            inst->isInit = true;
            static_cast<Singleton<T>*>(inst)->Init();
        }
        return inst;
    }
    // The instance without the error line when there is none (for optional managers).
    static T* TryInstance() {
        if (!Slot()) Slot() = engine::Ref<T>(engine::Scene::Active().FindObjectOfType<T>());
        return Slot().get();
    }

  protected:
    // One-time set-up of the instance.
    virtual void Init() {}

    void Awake() override {
        engine::Ref<T>& slot = Slot();
        T* self = static_cast<T*>(this);
        if (!slot) {
            slot = engine::Ref<T>(self);
            if (!isInit) {
                Init();
                isInit = true;
            }
        } else if (slot.get() != self) {
            engine::Log::Error(" multi-singleton in scene!!! - " + QxTool::ShortTypeName<T>(), this);
            gameObject().SetActive(false);
        }
    }

    bool isInit = false;

  private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<T>(); });
        return slot;
    }
};
