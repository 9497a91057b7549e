#include "platform/Messages.h"

#include <vector>

#include "platform/GameObject.h"

namespace engine {

void SendMessage(const GameObject& go, const std::string& name, Object* arg) {
    // A receiver may add or remove components while it answers: collect first, call after.
    std::vector<MessageReceiver*> receivers;
    go.GetComponents<MessageReceiver>(receivers);
    for (MessageReceiver* r : receivers)
        r->OnMessage(name, arg);
}

}  // namespace engine
