#include "game/board/Door.h"

#include "framework/Port.h"
#include "game/board/SnakeLinks.h"
#include "platform/GameObject.h"

void Door::Init(AxisPos pos) {
    curAxisPos = pos;
    gameObject().localPosition(pos.GetPos());
    gameObject().name("Door" + pos.GetKey());
    gameObject().SetActive(true);
}

void Door::OnCollision() {
    if (IBoardSnake* head = QxTool::Port<IBoardSnake>::TryGet()) head->ToDoor();
}
