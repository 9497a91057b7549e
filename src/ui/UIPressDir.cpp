/*
 * Passes the button's direction to the snake's head while a level is playing and no hint route is
 * running.
 */
#include "ui/UIPressDir.h"

#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"

void UIPressDir::OnDir() {
    FlowManager* flow = FlowManager::TryInstance();
    if (!flow || !flow->isPlaying() || HintRoute::running()) return;
    if (SnakeCtrl::instance && SnakeCtrl::instance->head) SnakeCtrl::instance->head->SwitchNextDir(dir);
}
