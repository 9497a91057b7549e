/*
 * Shows a door on its board cell, named after the cell's key, and sends the snake's head into it
 * on collision.
 */
#include "board/Door.h"

#include "platform/GameObject.h"
#include "snake/SnakeCtrl.h"
#include "snake/SnakeHead.h"

void Door::Init(AxisPos pos) {
    curAxisPos = pos;
    gameObject().localPosition(pos.GetPos());
    gameObject().name("Door" + pos.GetKey());
    gameObject().SetActive(true);
}

void Door::OnCollision() {
    if (SnakeCtrl::instance && SnakeCtrl::instance->head) SnakeCtrl::instance->head->ToDoor();
}
