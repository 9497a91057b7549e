#include "board/Door.h"

#include "board/SnakeLinks.h"
#include "framework/Port.h"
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
