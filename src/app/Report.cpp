#include "app/Report.h"

#include <nlohmann/json.hpp>

#include "flow/FlowManager.h"
#include "player/PlayerData.h"

std::string BuildReport(int frame) {
    nlohmann::ordered_json r;
    FlowManager* flow = FlowManager::TryInstance();
    r["state"] = flow ? ToString(flow->curState) : "none";
    r["level"] = PlayerData::instance()->CurLevelName();
    r["frame"] = frame;
    r["stars"] = flow ? flow->curStarCount() : 0;
    r["coins"] = PlayerData::instance()->Coin();
    return r.dump();
}
