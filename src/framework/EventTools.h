#pragma once

#include "platform/Event.h"
#include "platform/Object.h"

namespace QxTool {

// Subscribes a component's handler to `event` for the life of the scene (subscribers are never removed); the
// handler is skipped once the component is gone.
template <class T, class... Args>
void SubscribeWhileAlive(engine::Event<Args...>& event, T* component, void (T::*handler)(Args...)) {
    engine::Ref<T> self(component);
    event.Add([self, handler](Args... args) {
        if (T* c = self.get()) (c->*handler)(args...);
    });
}

}  // namespace QxTool
