/*
 * Holds the interface texts in English and Chinese and decides which of the two is shown. The rows
 * are written in code and pass through BuildRows into the table's grid; Init then picks the
 * language from the run override, the stored preference or the device's language, in that order. A
 * later switch changes the language, stores it and raises an event, after which GetText reads from
 * the other column.
 */
#include "game/data/StaticLanguage.h"

#include <cctype>

#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Statics.h"

namespace {
// Kept outside the table because Init reads it while the table is being created, which can happen
// again after a static reset.
std::optional<StaticLanguage::LangType>& Override() {
    static std::optional<StaticLanguage::LangType> language;
    return language;
}

// Any number but 1 gives EN, so an unexpected stored value still yields a valid language.
StaticLanguage::LangType FromNumber(int value) {
    return value == 1 ? StaticLanguage::LangType::CN : StaticLanguage::LangType::EN;
}
}  // namespace

bool IsChineseLocale(const std::string& locale) {
    // The language is the part before the territory, codeset or modifier ("zh" of "zh_TW.UTF-8@x").
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes; hence the cast to unsigned char.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // rfind from position 0 tests the prefix only: "Chinese (Simplified)_China" is cut to "chinese
    // (simplified)" and still matches.
    return lang == "zh" || lang == "zho" || lang == "chi" || lang.rfind("chinese", 0) == 0;
}

void StaticLanguage::ReadData() {
    // Each row is the id, then its texts in key order, so EN is column 0 and CN column 1. A
    // repeated id is logged as an error. The <value> marks are stored as they stand.
    BuildRows(
        {"EN", "CN"},
        {
            {"tipItemMaxLevel", "Has reached the highest level", "已达到最高等级"},
            {"tipNoCoin", "Insufficient balance", "余额不足"},
            {"tipUpgrade1", "Growing Up", "成长"},
            {"tipUpgrade2", "Strengthen", "加强"},
            {"tipUpgrade3", "Powerful", "强大"},
            {"tipUpgrade4", "Perfect", "完美"},
            {"tipNeedUnlock", "Locked", "进不去"},
            {"tipBuyRoleSuccess", "New Role!", "新角色"},
            {"aboutUsTitle", "About Us", "关于我们"},
            {"select", "Select", "选择"},
            {"selected", "Current", "当前"},
            {"ability_CrossHairPlus", "+<value>of shooting aim", "使准心的数量+<value>"},
            {"ability_Attack", "+ <value> of role's damage", "自身攻击力+<value>"},
            {"ability_LightningTime", "+ <value> seconds of Lightning time", "增加闪电作用时间<value>秒"},
            {"ability_CleaningEffect", "+ <value> points of Cleanup damage", "大扫除的能力+<value>"},
            {"ability_MagnetTime", "+ <value>  seconds  of  Magnet time", "增加磁铁作用时间<value>秒"},
            {"ability_SkipSelf", "Through itself", "可穿越自身身体"},
            {"txt_success", "Success!", "成功"},
            {"txt_failed", "Failed", "失败"},
            // Why a level was lost, on the failed panel.
            {"failBrick", "Too short to break the brick", "身体太短，撞不开砖块"},
            {"failBody", "You ran into yourself", "撞到了自己的身体"},
            {"failEdge", "You ran into the edge", "撞到了边界"},
            {"aboutUs_pro", "Desgin & Programming", "设计 & 程序"},
            {"aboutUs_art", "Art & QA", "美术 & 品质"},
            {"aboutUs_music", "Music CC-By 3.0", "音乐 CC-By 3.0"},
            {"quitGame", "Quit Game", "退出游戏"},
            {"quit", "Quit", "退出"},
            {"cancel", "Cancel", "取消"},
            {"adUnload", "Ads is not ready", "广告未加载好"},
            // The hint: its button, the banner of its demonstration and the demonstration's end.
            {"btnHint", "Show the way", "看看怎么走"},
            {"hintDemo", "Demonstration", "演示"},
            {"hintRoute", "This level's own three-star route", "本关的三星路线"},
            {"hintEnd", "That's the way!", "就是这样走！"},
            {"hintTapToPlay", "Tap to play it yourself", "点一下，自己来试试"},
            {"staytuned", "Stay tuned…", "敬请期待…"},
            // Fever's banner, and the first level's steering hint (the keys only in a window).
            {"txt_fever", "Fever!", "狂热时刻！"},
            {"hint_swipe", "Swipe to steer", "滑动屏幕来控制小蛇"},
            {"hint_keys", "or use the keys", "或使用按键"},
            // The house ads.
            {"ad_tag", "AD", "广告"},
            {"ad_tag_test", "TEST AD", "测试广告"},
            {"ad_banner", "Collect coins, unlock new snakes!", "收集金币，解锁新的小蛇！"},
            {"ad_inter_title", "New snakes are waiting!", "新的小蛇在等你！"},
            {"ad_inter_body", "Every snake has a power of its own. Collect coins and unlock them all.",
             "每条小蛇都有自己的本领。收集金币，把它们全部解锁吧！"},
            {"ad_inter_wait", "Close in <value>", "<value> 秒后可关闭"},
            {"ad_video_title", "Watch to the end to double your coins", "看完视频，金币翻倍"},
            {"ad_video_time", "<value> s", "<value> 秒"},
            {"ad_video_done", "Reward earned!", "奖励已到手！"},
            {"ad_video_skip", "Skip, no reward", "跳过，无奖励"},
            {"ad_close", "Close", "关闭"},
        });
}

// Runs from instance() once the rows are in place. An override leaves the stored choice unread and
// unchanged.
void StaticLanguage::Init() {
    // The first start follows the device and stores nothing until the player switches.
    if (Override())
        mLanguage = *Override();
    else if (engine::Preferences::HasKey(SaveKey))
        mLanguage = FromNumber(engine::Preferences::GetInt(SaveKey, 0));
    else
        mLanguage = FromNumber(GetDefaultLang());
}

StaticLanguage::LangType StaticLanguage::curLanguage() {
    return instance()->mLanguage;
}

void StaticLanguage::curLanguage(LangType type) {
    instance()->mLanguage = type;
    // FromNumber reads this number back at the next start, so CN must keep the value 1.
    engine::Preferences::SetInt(SaveKey, static_cast<int>(type));
    // A switch is rare and must survive the app being killed, so it goes to disk at once.
    engine::Preferences::Save();
    // Raised last, so a listener that fetches its texts again already gets the new language. It is
    // raised even when the language stays the same.
    eventOnChange().Raise();
}

// Both languages stay in the grid, so a switch needs no reload. A reference held across a switch
// still shows the old language's text.
const std::string& StaticLanguage::GetText(const std::string& key) const {
    return GetStr(key, mLanguage == LangType::CN ? "CN" : "EN");
}

// Gives the numbers FromNumber expects; a device language other than Chinese, such as "fr_FR",
// gives 0 and so English.
int StaticLanguage::GetDefaultLang() {
    return IsChineseLocale(engine::Application::systemLanguage()) ? 1 : 0;
}

// The event is a static of its own, so subscribing does not create the table.
engine::Event<>& StaticLanguage::eventOnChange() {
    static engine::Event<> event;
    ENGINE_REGISTER_STATIC_RESET([] { event.Clear(); });
    return event;
}

// Init alone applies this value, so a call after the table's first use does not change the current
// language until the table is created again. An empty value lifts the override.
void StaticLanguage::SetRunOverride(std::optional<LangType> language) {
    Override() = language;
}

std::optional<StaticLanguage::LangType> StaticLanguage::RunOverride() {
    return Override();
}
