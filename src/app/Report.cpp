#include "app/Report.h"

#include <nlohmann/json.hpp>
#include <string>

#include "board/Brick.h"
#include "board/MapManager.h"
#include "data/StaticLanguage.h"
#include "flow/FeverManager.h"
#include "flow/FlowManager.h"
#include "flow/GamePlayManager.h"
#include "items/ItemCreater.h"
#include "items/SI_Lightning.h"
#include "items/SI_Magnet.h"
#include "platform/GameObject.h"
#include "player/PlayerData.h"
#include "snake/SnakeCtrl.h"
#include "snake/SnakeHead.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPopupCtrl.h"

std::string BuildReport(int frame) {
    nlohmann::ordered_json r;
    FlowManager* flow = FlowManager::TryInstance();
    MapManager* map = MapManager::instance();
    SnakeHead* head = SnakeCtrl::instance ? SnakeCtrl::instance->head.get() : nullptr;
    r["state"] = flow ? ToString(flow->curState) : "none";
    r["level"] = PlayerData::instance()->CurLevelName();
    r["frame"] = frame;
    r["head"] = {{"xPos", head ? head->curAxisPos.xPos : 0}, {"yPos", head ? head->curAxisPos.yPos : 0}};
    r["curDir"] = head ? ToString(head->curDir) : "NONE";
    r["bodyCount"] = head ? head->bodyCount : 0;
    r["extendCount"] = head ? head->extendCount : 0;
    r["stars"] = flow ? flow->curStarCount() : 0;
    r["collectCoin"] = GamePlayManager::TryCurCoin();
    r["coins"] = PlayerData::instance()->Coin();
    int bricks = 0, life = 0;
    if (map) {
        for (const auto& [key, b] : map->dictBrick) {
            ++bricks;
            life += b->count;
        }
    }
    r["bricks"] = bricks;
    r["brickLife"] = life;
    r["foods"] = map ? map->RandomFoodsOnBoard() : 0;
    r["items"] = ItemCreater::instance ? static_cast<int>(ItemCreater::instance->curItems.size()) : 0;
    r["freeCells"] = map ? static_cast<int>(map->emptyPosKey.size()) : 0;
    r["enterFever"] = GamePlayManager::enterFever;
    // Seconds left of the head's auras (0 when off).
    r["lightning"] = head && head->lightning ? head->lightning->lifeTime : 0.0f;
    r["magnet"] = head && head->magnet ? head->magnet->lifeTime : 0.0f;
    FeverManager* fever = FeverManager::TryInstance();
    r["feverCoins"] = fever ? fever->feverCoins() : 0;
    // The run's language, and the result's text as the result panel words it.
    r["language"] = StaticLanguage::IsCn() ? "cn" : "en";
    const E_FlowState state = flow ? flow->curState : E_FlowState::Menu;
    r["resultText"] = state == E_FlowState::Success  ? StaticLanguage::GetTxt("txt_success")
                      : state == E_FlowState::Failed ? StaticLanguage::GetTxt("txt_failed")
                                                     : std::string();
    // The panel on screen (the current one, "" for none) and the last tip shown, in the run's language.
    engine::GameObject* panel = UIPanelManager::CurrentPanel();
    r["panel"] = panel ? panel->name() : std::string();
    r["tip"] = UIPopupCtrl::lastTip();
    return r.dump();
}
