/*
 * Implements the helpers that the item tests share. PlayRows turns a drawn board and a list of
 * items into level data and starts it, while the setters write straight into the shared tuning
 * tables. The other helpers read the live scene: the spawner's item objects, the children of
 * effect pools, the map's entries and the log. Cruise is the one that drives the game, choosing a
 * turn before each frame.
 */
#include "game/items/ItemWorld.h"

#include <nlohmann/json.hpp>

#include "game/board/Coin.h"
#include "game/board/Edge.h"
#include "game/board/MapManager.h"
#include "game/data/GlobalParms.h"
#include "game/items/ItemCreater.h"
#include "game/snake/SnakeHead.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace testing_support {

void ItemWorld::SetInt(const std::string& name, int value) {
    // Writing by name also adds a missing entry, so a misspelt name changes nothing in the game
    // and raises no error.
    GlobalParms::instance()->intParms[name] = value;
}

void ItemWorld::SetFloat(const std::string& name, float value) {
    GlobalParms::instance()->floatParms[name] = value;
}

void ItemWorld::PlayRows(const std::vector<std::string>& rows, int charLen,
                         const std::vector<PlacedItem>& items, int levelId) {
    // The board is parsed again so items can be appended to the pieces the drawing already placed.
    nlohmann::ordered_json level = nlohmann::ordered_json::parse(LevelFromRows(rows, charLen));
    for (const PlacedItem& it : items)
        level["others"].push_back({{"pos", {{"xPos", it.x}, {"yPos", it.y}}},
                                   {"resType", "Item"},
                                   {"parm", static_cast<int>(it.type)}});
    PlayLevel(level.dump(), levelId);
}

ItemCreater& ItemWorld::creater() {
    return *ItemCreater::instance;
}

Item& ItemWorld::ItemOf(Item::Type t) {
    for (Item* item : creater().allItem)
        if (item->iTp == t) return *item;
    // The test is marked as failed, but a reference must still be returned, so the first object
    // stands in; this needs allItem to be non-empty.
    ADD_FAILURE() << "no item object of type " << ToString(t);
    return *creater().allItem.front();
}

std::vector<std::string> ItemWorld::Shown(const std::string& pool) {
    std::vector<std::string> texts;
    engine::GameObject* p = scene().Find("Pool_" + pool);
    // No pool means that the effect has not been shown, which counts as no texts.
    if (!p) return texts;
    for (engine::GameObject* copy : p->children()) {
        // Inactive copies are waiting for reuse and may still carry an old text.
        if (!copy->activeSelf() || copy->childCount() == 0) continue;
        if (auto* t = copy->GetChild(0)->GetComponent<engine::Text>()) texts.push_back(t->text());
    }
    return texts;
}

int ItemWorld::CrossHairsFlying() {
    engine::GameObject* p = scene().Find("Pool_CrossHair");
    int n = 0;
    if (p)
        for (engine::GameObject* copy : p->children())
            n += copy->activeSelf() ? 1 : 0;
    return n;
}

std::vector<Coin*> ItemWorld::CoinsOnBoard(const std::vector<std::string>& except) {
    std::vector<Coin*> coins;
    for (const auto& [key, e] : map().dictOther) {
        auto* c = dynamic_cast<Coin*>(e);
        // Coins still hidden in bricks are in dictOther too, but inactive.
        if (!c || !c->gameObject().activeSelf()) continue;
        if (std::find(except.begin(), except.end(), key) != except.end()) continue;
        coins.push_back(c);
    }
    return coins;
}

void ItemWorld::Cruise(int frames) {
    // Along the bottom row eastward, then up, back west along the top and down again.
    auto turn = [](AxisDir d) {
        switch (d) {
            case AxisDir::EAST:
                return AxisDir::NORTH;
            case AxisDir::NORTH:
                return AxisDir::WEST;
            case AxisDir::WEST:
                return AxisDir::SOUTH;
            default:
                return AxisDir::EAST;
        }
    };
    for (int i = 0; i < frames; ++i) {
        SnakeHead& h = head();
        if (h.curDir == AxisDir::NONE) {
            h.SwitchNextDir(AxisDir::EAST);
        } else if (h.listNextDir.empty() && map().IsOutEdge(h.curAxisPos.GetNextPos(h.curDir))) {
            h.SwitchNextDir(turn(h.curDir));
        }
        Frames(1);
    }
}

int ItemWorld::AllErrors() {
    int n = 0;
    for (const engine::LogEntry& e : engine::Log::Entries())
        n += e.level == engine::LogLevel::Error ? 1 : 0;
    return n;
}

}  // namespace testing_support
