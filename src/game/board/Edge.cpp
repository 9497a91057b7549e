#include "game/board/Edge.h"

#include "game/board/AxisManager.h"
#include "game/board/FlowLinks.h"
#include "game/board/SnakeLinks.h"

void Edge::Init(int w, int h) {
    gameObject().MakeUI();
    gameObject().sizeDelta(AxisManager::GetUnitSize(w, h));
    width = w;
    height = h;
    engine::Vec3 center = camPos ? camPos->position() : gameObject().position();
    if (IBoardCamera* cam = QxTool::Port<IBoardCamera>::TryGet())
        cam->InitPos(center, gameObject().position());
}

bool Edge::IsOutRange(AxisPos axis) const {
    return axis.xPos < 0 || axis.yPos < 0 || axis.xPos >= width || axis.yPos >= height;
}

void Edge::OnCollision() {
    if (IBoardSnake* head = QxTool::Port<IBoardSnake>::TryGet()) head->OnDead();
}
