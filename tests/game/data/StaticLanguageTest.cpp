/*
 * Checks how the language is chosen, stored, announced and turned into texts. At a start the
 * override for the run comes first, then the stored value, then the locale of the device;
 * SetLanguage changes the choice, stores it and fires eventOnChange, which the labels and the
 * language button's picture have to follow. The override survives engine::ResetAll, so the fixture
 * clears it before and after each test and starts from an English device.
 */
#include "game/data/StaticLanguage.h"

#include <gtest/gtest.h>

#include "game/data/UIBtnLanguage.h"
#include "game/data/UILanguageText.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "support/TestWorld.h"

using LangType = StaticLanguage::LangType;

namespace {

class StaticLanguageTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        StaticLanguage::SetRunOverride(std::nullopt);
        // An English device is the common ground: a test that ends up in Chinese got there through
        // its own steps.
        engine::Application::systemLanguage("en_US.UTF-8");
    }
    void TearDown() override {
        StaticLanguage::SetRunOverride(std::nullopt);
        engine::Application::systemLanguage("");
        TestWorld::TearDown();
    }
    // A new start of the game: the store keeps what was stored, the table chooses again.
    static void Restart() {
        // Read before ResetAll, which empties the store, and put back only if there was a value.
        // Writing one regardless would turn "nothing chosen yet" into a stored choice.
        const bool stored = engine::Preferences::HasKey(StaticLanguage::SaveKey);
        const int value = engine::Preferences::GetInt(StaticLanguage::SaveKey);
        engine::ResetAll();
        if (stored) engine::Preferences::SetInt(StaticLanguage::SaveKey, value);
    }
};

TEST(IsChineseLocale, AnyChineseLocaleCounts) {
    // Case does not matter, but "zh" has to be the whole language part at the start: "zha" and
    // "en_ZH" both fail. "zh_CN:en_US" is a list of locales whose first entry decides, and the
    // long form "Chinese_China.936" counts as well.
    const std::pair<const char*, bool> cases[] = {
        {"zh", true},
        {"zh_CN", true},
        {"zh_TW", true},
        {"zh_HK", true},
        {"zh-Hans", true},
        {"zh-Hant-TW", true},
        {"zh_SG.UTF-8", true},
        {"zh_TW.UTF-8", true},
        {"ZH_cn.gb2312", true},
        {"zh_CN:en_US", true},
        {"Chinese_China.936", true},
        {"en_US.UTF-8", false},
        {"ja_JP.UTF-8", false},
        {"C", false},
        {"POSIX", false},
        {"", false},
        {"zu_ZA", false},
        {"zha", false},
        {"en_ZH", false},
    };
    for (const auto& [locale, chinese] : cases)
        EXPECT_EQ(IsChineseLocale(locale), chinese) << locale;
}

TEST_F(StaticLanguageTest, TheFirstStartFollowsTheDeviceAndStoresNothing) {
    const std::pair<const char*, LangType> cases[] = {
        {"zh_TW.UTF-8", LangType::CN}, {"zh_CN", LangType::CN}, {"ja_JP.UTF-8", LangType::EN},
        {"C", LangType::EN},           {"", LangType::EN},
    };
    for (const auto& [locale, expected] : cases) {
        // The language is chosen once per start, so every case needs a new one, with the locale
        // set before the language is first asked for.
        engine::ResetAll();
        engine::Application::systemLanguage(locale);
        EXPECT_EQ(StaticLanguage::GetDefaultLang(), expected == LangType::CN ? 1 : 0) << locale;
        EXPECT_EQ(StaticLanguage::curLanguage(), expected) << locale;
        // Asking must not write: a stored value would beat the device from then on, even after the
        // user changes the device's language.
        EXPECT_FALSE(engine::Preferences::HasKey("Language")) << locale;
    }
}

TEST_F(StaticLanguageTest, AStoredChoiceBeatsTheDevice) {
    StaticLanguage::SetLanguage(LangType::CN);
    // The fallback of -1 is neither 0 (English) nor 1 (Chinese), so a missing entry cannot pass
    // for a stored one.
    EXPECT_EQ(engine::Preferences::GetInt("Language", -1), 1);
    Restart();
    EXPECT_TRUE(StaticLanguage::IsCn());
    // Now the other way round, English stored on a Chinese device, so that the two sources
    // disagree again.
    engine::Preferences::SetInt("Language", 0);
    engine::Application::systemLanguage("zh_CN");
    Restart();
    EXPECT_FALSE(StaticLanguage::IsCn());
}

TEST_F(StaticLanguageTest, AStoredValueOfTheWrongKindReadsAsEnglish) {
    engine::Preferences::SetString("Language", "CN");
    engine::Application::systemLanguage("zh_CN");
    // The device is Chinese, so English here shows that the mere presence of the key keeps the
    // device from being asked.
    EXPECT_EQ(StaticLanguage::curLanguage(), LangType::EN);
}

TEST_F(StaticLanguageTest, TheRunOverrideDecidesTheStartWithoutBeingStored) {
    engine::Preferences::SetInt("Language", 0);
    // Set before the language is first asked for, since it decides the start; the SetLanguage
    // calls further down win over it.
    StaticLanguage::SetRunOverride(LangType::CN);
    EXPECT_TRUE(StaticLanguage::IsCn());
    EXPECT_EQ(engine::Preferences::GetInt("Language"), 0) << "the override is not stored";

    // A switch during the run still works and is stored.
    StaticLanguage::SetLanguage(LangType::EN);
    EXPECT_FALSE(StaticLanguage::IsCn());
    EXPECT_EQ(engine::Preferences::GetInt("Language", -1), 0);
    StaticLanguage::SetLanguage(LangType::CN);
    EXPECT_EQ(engine::Preferences::GetInt("Language", -1), 1);

    StaticLanguage::SetRunOverride(LangType::EN);
    // Restart carries the stored 1 over, which alone would give Chinese, so the English below
    // comes from the override.
    Restart();
    EXPECT_FALSE(StaticLanguage::IsCn()) << "the override outlives a reset of the game's statics";
}

TEST_F(StaticLanguageTest, TextsComeInTheCurrentLanguage) {
    EXPECT_EQ(StaticLanguage::GetTxt("tipNoCoin"), "Insufficient balance");
    // The placeholder <value> comes back as it is written; putting a number in its place is left
    // to the caller.
    EXPECT_EQ(StaticLanguage::GetTxt("ability_MagnetTime"), "+ <value>  seconds  of  Magnet time");
    EXPECT_EQ(StaticLanguage::GetTxt("staytuned"), "Stay tuned\u2026");
    StaticLanguage::SetLanguage(LangType::CN);
    EXPECT_EQ(StaticLanguage::GetTxt("tipNoCoin"), "余额不足");
    // A record gives both languages whatever the current one is; GetTxt is the call that picks.
    EXPECT_EQ(StaticLanguage::GetModel("quit")->EN(), "Quit");
    EXPECT_EQ(StaticLanguage::GetModel("quit")->CN(), "退出");
    EXPECT_EQ(StaticLanguage::instance()->Count(), 49);
}

TEST_F(StaticLanguageTest, AMissingKeyWarnsAndShowsNothing) {
    EXPECT_EQ(StaticLanguage::GetTxt("noSuchText"), "");
    EXPECT_EQ(Warnings("StaticLanguage-------get error,has't id: noSuchText"), 1);
    // A miss gives null here, unlike StaticRes::GetModel, which falls back to its first record.
    // Callers have to check.
    EXPECT_EQ(StaticLanguage::GetModel("noSuchText"), nullptr);
}

TEST_F(StaticLanguageTest, EveryChangeIsAnnounced) {
    int changes = 0;
    StaticLanguage::eventOnChange() += [&] { ++changes; };
    StaticLanguage::SetLanguage(LangType::CN);
    // The language is already Chinese, yet this counts as a change too: a listener cannot take a
    // call as proof that the language differs.
    StaticLanguage::curLanguage(LangType::CN);
    EXPECT_EQ(changes, 2);
}

TEST_F(StaticLanguageTest, ALanguageTextFollowsEverySwitchUntilItIsDestroyed) {
    engine::GameObject* go = scene().Create("title");
    auto* text = go->AddComponent<engine::Text>();
    auto* label = go->AddComponent<UILanguageText>();
    label->key = "txt_success";
    engine::GameObject* blank = scene().Create("blank");
    auto* blankText = blank->AddComponent<engine::Text>();
    blankText->text("placeholder");
    // This label is handed its Text, while the one on `title` is left to find the Text on its own
    // object. Its key stays empty.
    blank->AddComponent<UILanguageText>()->txt = blankText;
    Frames(1);
    EXPECT_EQ(text->text(), "Success!");
    EXPECT_EQ(blankText->text(), "") << "an empty key shows the empty text";

    StaticLanguage::SetLanguage(LangType::CN);
    EXPECT_EQ(text->text(), "成功");

    scene().Destroy(go);
    Frames(1);
    // The one subscriber left is the label on `blank`. The count is taken before the switch that
    // follows, which would call the destroyed label if it were still subscribed.
    const size_t subscribers = StaticLanguage::eventOnChange().Count();
    StaticLanguage::SetLanguage(LangType::EN);
    EXPECT_EQ(subscribers, 1u) << "a destroyed text is no longer called";
}

TEST_F(StaticLanguageTest, TheLanguageButtonSwitchesBackAndForth) {
    engine::Sprite flag;
    flag.name = "test_flag_cn";
    const engine::Sprite* cn = engine::Sprites::Register(flag);
    flag.name = "test_flag_en";
    const engine::Sprite* en = engine::Sprites::Register(flag);
    engine::GameObject* go = scene().Create("btnLanguage");
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    auto* switcher = go->AddComponent<UIBtnLanguage>();
    // The pictures and the image are set before the first frame, after which the icon must already
    // match the language. It shows the current language, not the one a click would switch to.
    switcher->sprCn = cn;
    switcher->sprEn = en;
    switcher->imgIcon = image;
    Frames(1);
    EXPECT_EQ(image->sprite(), en);

    button->Click();
    EXPECT_TRUE(StaticLanguage::IsCn());
    EXPECT_EQ(image->sprite(), cn);
    button->Click();
    EXPECT_FALSE(StaticLanguage::IsCn());
    EXPECT_EQ(image->sprite(), en);
    EXPECT_EQ(engine::Preferences::GetInt("Language", -1), 0) << "the choice is stored";
}

TEST_F(StaticLanguageTest, ASwitchReachesTheDisk) {
    testing_support::TempDir dir;
    // The folder is opened before the switch so that the choice has a place to go. No separate
    // save is asked for: SetLanguage alone must bring it to the disk.
    engine::Preferences::Open(dir.path());
    StaticLanguage::SetLanguage(LangType::CN);
    engine::ResetAll();
    // Opened again before the language is asked for. The reset emptied the store in memory, so the
    // Chinese choice can come back only from the file.
    engine::Preferences::Open(dir.path());
    EXPECT_TRUE(StaticLanguage::IsCn());
}

}  // namespace
