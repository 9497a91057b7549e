#include "app/Report.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdManager.h"
#include "game/board/Brick.h"
#include "game/board/MapManager.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResItem.h"
#include "game/data/TextNumber.h"
#include "game/flow/FeverManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/HintRoute.h"
#include "game/items/ItemCreater.h"
#include "game/items/SI_Lightning.h"
#include "game/items/SI_Magnet.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "scene/behaviour/FeverBanner.h"
#include "scene/behaviour/SteerHint.h"
#include "ui/UILevelCtrl.h"
#include "ui/UILevelCtrl_SmallScorll.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPart.h"
#include "ui/UIPopupCtrl.h"
#include "ui/UISmallLevel.h"

namespace {
// What a tile shows: its best stars, "-" when open but never won, "L" when locked.
std::string TileMark(const UISmallLevel* tile) {
    if (!tile || !tile->IsShownOpen()) return "L";
    return tile->starCount < 0 ? "-" : std::to_string(tile->starCount);
}

// The level selection of the scene: the part in view and its ten tiles as they are shown.
void LevelSelection(nlohmann::ordered_json& r) {
    int part = 0;
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    if (const UILevelCtrl_SmallScorll* list = UILevelCtrl_SmallScorll::instance()) {
        part = list->curBigNum;
        for (const auto& tile : list->sLevels)
            tiles.push_back(TileMark(tile.get()));
    } else if (const UILevelCtrl* paged = UILevelCtrl::instance()) {
        part = paged->curIndex + 1;
        if (const UIPart* page = paged->CurrentPart())
            for (const auto& tile : page->levels)
                tiles.push_back(TileMark(tile.get()));
    }
    r["selectedPart"] = part;
    r["tiles"] = tiles;
}
// The level by its id. A profile that has started no level yet names the first one as "Level1_1".
std::string LevelId(const std::string& curLevelName) {
    const std::optional<int> id = ParseDecimalInt(curLevelName);
    return id ? std::to_string(*id) : "1";
}
}  // namespace

std::string BuildReport(int frame, std::optional<double> startMs) {
    nlohmann::ordered_json r;
    FlowManager* flow = FlowManager::TryInstance();
    MapManager* map = MapManager::instance();
    SnakeHead* head = SnakeCtrl::instance ? SnakeCtrl::instance->head.get() : nullptr;
    r["state"] = flow ? ToString(flow->curState) : "none";
    r["level"] = LevelId(PlayerData::instance()->CurLevelName());
    r["frame"] = frame;
    if (startMs) r["startMs"] = std::round(*startMs * 10.0) / 10.0;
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
    // Why the level was lost ("brick", "body", "edge"), "" unless it was.
    r["failReason"] = flow ? ToString(flow->failReason()) : "";
    // The panel on screen (the current one, "" for none) and the last tip shown, in the run's language.
    engine::GameObject* panel = UIPanelManager::CurrentPanel();
    r["panel"] = panel ? panel->name() : std::string();
    r["tip"] = UIPopupCtrl::lastTip();
    // The moments over the board while they show: fever's banner and the first level's steering hint.
    r["banner"] = FeverBanner::instance ? FeverBanner::instance->ShownText() : std::string();
    r["hint"] = SteerHint::instance ? SteerHint::instance->ShownText() : std::string();
    // The hint's demonstration on screen: the game frames of play its route has run, and the stars it took
    // at its end (both 0 when none is on screen, and the stars until it ends).
    r["hintFrames"] = HintRoute::running() ? HintRoute::framesRun() : 0;
    r["hintStars"] = HintRoute::stars();
    // The full-screen ad open at the end ("", "inter" or "reward"), and the engine's time scale (0 while one
    // is open).
    AdManager* ads = AdManager::TryInstance();
    r["ad"] = ads ? ads->showingAd() : "";
    r["timeScale"] = engine::Time::timeScale();
    // Game frames in each fixed frame time of the clock: 1, or 2 while the hint's route plays fast.
    r["playSpeed"] = engine::Time::playSpeed();
    // The menus: the level selection, the character in use and every item's upgrade level.
    LevelSelection(r);
    const PlayerData* profile = PlayerData::instance();
    r["character"] = profile->CurCharName();
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const ModelResItem& item : StaticResItem::instance()->dictModel)
        levels[item.templateID()] = profile->GetItemLevel(item.templateID());
    r["itemLevels"] = levels;
    return r.dump();
}
