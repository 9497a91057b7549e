/*
 * Hands the button's direction to the snake's head; without a running level, a snake or a head the
 * press is dropped.
 */
#include "ui/UIPressDir.h"

#include "flow/FlowManager.h"
#include "snake/SnakeCtrl.h"
#include "snake/SnakeHead.h"

void UIPressDir::OnDir() {
    FlowManager* flow = FlowManager::TryInstance();
    if (!flow || !flow->isPlaying()) return;
    if (SnakeCtrl::instance && SnakeCtrl::instance->head) SnakeCtrl::instance->head->SwitchNextDir(dir);
}
