/*
 * Runs the debug action chosen by tp; the win sets the stars before calling Success, because
 * Success stores the count it finds.
 */
#include "game/flow/GM_Button.h"

#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"

void GM_Button::OnClick() {
    switch (tp) {
        case Type::Coin100:
            PlayerData::instance()->AddCoin(200);
            break;
        case Type::ClearCurLevel:
            if (FlowManager* flow = FlowManager::instance()) {
                if (flow->curStarCount() != 3) flow->curStarCount(3);
                flow->Success();
            }
            break;
    }
}
