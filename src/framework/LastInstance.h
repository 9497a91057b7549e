#pragma once

#include "platform/Object.h"
#include "platform/Statics.h"

namespace QxTool {

// The class-wide `instance` of a controller that sets itself when created (the last one created wins): a
// weak handle, so a destroyed controller reads as absent, cleared at the reset point.
template <class T>
class LastInstance {
  public:
    static T* Get() { return Slot().get(); }
    static void Set(T* value) { Slot() = engine::Ref<T>(value); }

  private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<T>(); });
        return slot;
    }
};

}  // namespace QxTool
