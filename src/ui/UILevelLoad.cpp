/*
 * Looks a level up in the level table by its id and loads the file its row names, turning either
 * failure into a log entry and an on-screen tip.
 */
#include "ui/UILevelLoad.h"

#include <string>

#include "game/board/LevelInfo.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "platform/Log.h"
#include "ui/UIMessages.h"
#include "ui/UIPopupCtrl.h"

std::shared_ptr<const LevelInfo> ReadLevelToPlay(int big, int small) {
    const std::string id = std::to_string(FlowManager::LevelId(big, small));
    std::string error;
    std::shared_ptr<const LevelInfo> level;
    if (ModelResLevel* row = StaticResLevel::GetModel(id))
        level = LevelInfo::Load(row->AssetPath(), &error);
    else
        error = "the level table has no level " + id;
    if (level) return level;
    engine::Log::Error(error);
    std::string tip = UIMessageText(UIMessage::LevelUnreadable);
    const std::string name = std::to_string(big) + "-" + std::to_string(small);
    // 7 is the length of the marker. The text must contain it in both languages, since replace
    // throws when find returns npos.
    tip.replace(tip.find("<level>"), 7, name);
    UIPopupCtrl::ShowTip(tip);
    return nullptr;
}
