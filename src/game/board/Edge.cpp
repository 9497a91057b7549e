/*
 * Sizes the border to the board, hands the camera its starting points and reports the snake dead
 * on contact.
 */
#include "game/board/Edge.h"

#include "game/board/AxisManager.h"
#include "game/flow/CamFollow.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"

void Edge::Init(int w, int h) {
    gameObject().MakeUI();
    gameObject().sizeDelta(AxisManager::GetUnitSize(w, h));
    width = w;
    height = h;
    engine::Vec3 center = camPos ? camPos->position() : gameObject().position();
    if (CamFollow* cam = CamFollow::TryInstance()) cam->InitPos(center, gameObject().position());
}

bool Edge::IsOutRange(AxisPos axis) const {
    // On a board 10 wide, x = 9 is the last cell inside and 10 is out.
    return axis.xPos < 0 || axis.yPos < 0 || axis.xPos >= width || axis.yPos >= height;
}

void Edge::OnCollision() {
    if (SnakeHead* head = SnakeCtrl::Head()) head->OnDead(E_FailReason::Edge);
}
