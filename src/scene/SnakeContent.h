#pragma once

namespace engine {
class GameObject;
}
class SnakeCtrl;

// The snake under the board's content: controller, head with its auras, body template, turn markers and the
// death effect.
SnakeCtrl* BuildSnake(engine::GameObject& content);
