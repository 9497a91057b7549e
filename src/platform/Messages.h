#pragma once

#include <string>

namespace engine {

class GameObject;
class Object;

// A component that answers calls named in the scene's content ("when the tween ends, call OnShown on that
// object"): the engine has no reflection, so a component that wants to be called by name says which names it
// answers.
class MessageReceiver {
  public:
    virtual ~MessageReceiver() = default;
    // Called with every message sent to the object; ignore the names you do not answer.
    virtual void OnMessage(const std::string& name, Object* arg) = 0;
};

// Hands the message to every component of `go` that receives messages; nothing happens when none does.
void SendMessage(const GameObject& go, const std::string& name, Object* arg = nullptr);

}  // namespace engine
