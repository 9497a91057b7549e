/*
 * Shows one level row as text and starts that level on a tap. Refresh with a model binds the row
 * and then redraws it; the plain Refresh rereads the stored stars.
 */
#include "game/flow/GM_Level.h"

#include <string>

#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"

void GM_Level::Refresh(ModelResLevel* m) {
    model = m;
    if (m) gameObject().name("GM_Level_" + m->templateID());
    Refresh();
}

void GM_Level::Refresh() {
    if (!model || !txtInfo) return;
    txtInfo->text("关卡id：" + model->templateID() + "\n" + model->Res() + "\n得分" +
                  std::to_string(PlayerData::instance()->GetLevelStar(model->templateID())));
}

void GM_Level::OnClick() {
    FlowManager* flow = FlowManager::instance();
    if (!flow || !model) return;
    flow->PlayGame(model);
    // The snake is looked up only after PlayGame returns, so the extra length goes to the head
    // present once the start is done.
    if (SnakeCtrl* ctrl = SnakeCtrl::instance.get())
        if (SnakeHead* head = ctrl->head.get()) head->AddExtendBody(10);
}
