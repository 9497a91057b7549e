#include "game/board/Door.h"

#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"

void Door::Init(AxisPos pos) {
    curAxisPos = pos;
    gameObject().localPosition(pos.GetPos());
    gameObject().name("Door" + pos.GetKey());
    gameObject().SetActive(true);
}

void Door::OnCollision() {
    if (SnakeHead* head = SnakeCtrl::Head()) head->ToDoor();
}
