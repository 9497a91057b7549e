/*
 * Turns an item's row and its level in the profile into a strength, an upgrade price and display
 * texts. The level is asked for on each call and completes a column name, so at level 2 Value
 * reads "value2" and UpgradeCoin reads "upgrade2". Texts are stored with a placeholder, a line
 * break in the descriptions and the word "value" in some pick-up texts, which Desc_Lan and
 * GetTakeDesc fill with the strength.
 */
#include "game/data/StaticResItem.h"

#include "game/data/StaticLanguage.h"
#include "game/player/PlayerData.h"

namespace {
// The search resumes after the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: an empty match is found at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

int ModelResItem::Level() const {
    return PlayerData::instance()->GetItemLevel(templateID());
}

int ModelResItem::Value() const {
    return GetInt("value" + std::to_string(Level()));
}

// The price of leaving the current level. The table has no "upgrade5" column, hence the 0 above
// level 4.
int ModelResItem::UpgradeCoin() const {
    int level = Level();
    return level > 4 ? 0 : GetInt("upgrade" + std::to_string(level));
}

// The level test must stay: at the last level UpgradeCoin is 0, which a balance of 0 would already
// meet.
bool ModelResItem::CheckCanUpgrade(int coin) const {
    return Level() <= 4 && Upgrade1() != 0 && coin >= UpgradeCoin();
}

const std::string& ModelResItem::Name() const {
    return StaticLanguage::IsCn() ? NameCn() : NameEn();
}

std::string ModelResItem::Desc_Lan() const {
    const std::string& text = StaticLanguage::IsCn() ? DescCn() : DescEn();
    if (text.find('\n') == std::string::npos) return text;
    return ReplaceAll(text, "\n", std::to_string(Value()));
}

// Item 100005 at level 2 has strength 5, so `addValue` 2 turns "Super Fruit +value" into "Super
// Fruit +7".
std::string ModelResItem::GetTakeDesc(int addValue) const {
    const std::string& text = StaticLanguage::IsCn() ? TakeDescCn() : TakeDescEn();
    if (text.find("value") == std::string::npos) return text;
    return ReplaceAll(text, "value", std::to_string(Value() + addValue));
}

// Strengths and prices alternate from value1 to value5, and takeDescEn comes before takeDescCn,
// unlike the other language pairs.
void StaticResItem::ReadData() {
    // clang-format off
    BuildRows({"nameCn", "nameEn", "res", "descCn", "descEn", "value1", "upgrade1", "value2", "upgrade2", "value3",
               "upgrade3", "value4", "upgrade4", "value5", "takeDescEn", "takeDescCn"}, {
        {"100001", "准心", "CrossHair", "icon_crosshair", "瞄准并击碎\n个砖块", "Aim and smash \n bricks", "1", "100", "2", "250", "3", "550", "4", "1150", "5", "Shooting aim", "瞄准"},
        {"100002", "力量之锤", "Hammer", "icon_hammer", "撞砖块的伤害值增加\n", "Increase damage value of impact brick by \n", "1", "200", "2", "400", "3", "750", "4", "1500", "5", "Hammer", "力之锤"},
        {"100005", "大果实", "Super Fruit", "food", "增加\n个身体长度", "Increase \n body lengths", "3", "150", "5", "300", "7", "650", "9", "1500", "10", "Super Fruit +value", "超级果实 +value"},
        {"100007", "闪电", "Lightning", "icon_lightning", "电击周边的砖块，作用时间为\n秒", "Electric shock on surrounding bricks, the acting time is \n seconds", "8", "150", "11", "300", "13", "650", "15", "1500", "18", "Lightning", "闪电"},
        {"100008", "大地震", "Cleanup", "icon_globalcrash", "所有砖块的生命数减\n", "All bricks life reduced by \n", "1", "180", "2", "360", "3", "700", "4", "1400", "5", "Cleaning", "大扫除"},
        {"100009", "磁铁", "Magnet", "icon_magnet", "吸收附近的果实和道具，作用时间为\n秒", "Absorb nearby fruits for \n seconds", "10", "150", "14", "300", "17", "600", "20", "1200", "23", "Magnet", "磁铁"},
        {"100010", "幸运草", "Clover", "icon_clover", "每吃一个果实的身体增加\n", "Increased effect \n of each fruit", "1", "200", "2", "400", "3", "750", "4", "1500", "5", "Lucky grass", "幸运草"},
        {"100011", "水滴", "Drip", "icon_drip", "额外增加\n个果实", "Additional \n fruits", "1", "180", "2", "360", "3", "720", "4", "1440", "5", "Energy drip", "能量水滴"},
        {"100012", "风车", "Windmill", "icon_windmill", "拾取当前所有果实和道具，并提供\n个金币", "Collect all fruits and add \n coins", "2", "150", "7", "350", "12", "750", "17", "1550", "22", "Rich harvest", "大丰收"},
        {"100013", "金块", "Wealth", "coin", "\n个金币", "\n coins", "10", "200", "20", "400", "30", "800", "40", "1800", "50", "Super Coin +value", "超级金币 +value"},
    });
    // clang-format on
}
