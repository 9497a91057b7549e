/*
 * Exercises the character screen from the start screen: focusing, buying and selecting characters,
 * scrolling the row, switching the language, and the notification dots that tell of something
 * affordable. Taps change the focused entry, and the buy button then acts on that entry and on the
 * profile. Tests check the outcome in the widgets, in the profile and, where saving matters, in
 * the preferences file on disk. Two notions run through it all: the entry in focus (selectItem)
 * and the entry in use (currentItem), which can differ.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/StaticLanguage.h"
#include "game/player/PlayerData.h"
#include "game/snake/SObj_Char.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "scene/GameScene.h"
#include "support/MenuWorld.h"
#include "ui/RedPointItem.h"
#include "ui/RedPointRole.h"
#include "ui/UISnakeCtrl.h"
#include "ui/UISnakeItem.h"
#include "ui/UISnakeItemInfo.h"

using engine::GameObject;

namespace {

// The character screen of the real scene, opened from the start screen; the profile is kept in a folder of
// its own, so what a sudden end of the game would leave on disk can be read back.
class CharacterScreenTest : public testing_support::MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // The scene is already built from a fresh profile at this point; from here on, saves go to
        // this test's folder.
        engine::Preferences::Open(store.path());
    }
    // Opens the screen and lets it build its list before its first frame.
    void Open() {
        ASSERT_TRUE(Tap("BtnCharacters"));
        ASSERT_EQ(Panel(), "UISnakeCtrl");
        // The entries are looked up by name, so the list has to exist before a test touches them.
        Frames(1);
    }
    static UISnakeCtrl& Screen() { return *UISnakeCtrl::instance(); }
    UISnakeItem& Entry(const std::string& name) {
        GameObject* go = scene().Find("Char_" + name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<UISnakeItem>();
    }
    std::string Playing(const std::string& name) {
        UISnakeItem& e = Entry(name);
        // An entry has two animators, one for the open character and one for its egg. The lock
        // decides which is read, so an owned character answers with a UIChar state and a locked
        // one with an Egg state; an animator that is not playing gives an empty string.
        engine::Animator* a = e.IsUnlock() ? e.anim.get() : e.animLock.get();
        return a && a->isPlaying() ? a->currentState() : "";
    }
    // The profile as the file on disk has it: each stored member by name.
    nlohmann::json Stored() {
        std::ifstream in(store / engine::Preferences::kFileName);
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // becomes an empty object below.
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded() || !file["strings"].contains("PlayerData")) return nlohmann::json::object();
        // The profile is stored as JSON text within the JSON file, so it needs a parse of its own.
        return nlohmann::json::parse(file["strings"]["PlayerData"].get<std::string>(), nullptr, false);
    }
    static void Coins(int n) { Profile().Coin(n); }
    static int PriceOf(const std::string& name) { return SObj_Char::instance()->GetChar(name).price; }

    testing_support::TempDir store;
};

}  // namespace

TEST_F(CharacterScreenTest, EveryCharacterHasAnEntryAndTheScreenOpensOnTheOneInUse) {
    Open();
    const SObj_Char* chars = SObj_Char::instance();
    ASSERT_EQ(chars->Count(), 20);
    // Walks the table by index and finds each entry by the row's name, so an entry that is missing
    // or filled from another row is noticed.
    for (int i = 0; i < chars->Count(); ++i) {
        const _StructChar row = chars->GetCharByIndex(i);
        UISnakeItem& e = Entry(row.name);
        EXPECT_EQ(e.data.name, row.name);
        EXPECT_EQ(e.IsUnlock(), i == 0) << "a new profile has only the first";
        EXPECT_EQ(e.goLock->activeSelf(), i != 0) << row.name;
        EXPECT_EQ(e.imgEgg->sprite(), engine::Sprites::Get(row.egg));
        EXPECT_EQ(e.imgHead->sprite(), engine::Sprites::Get(row.head));
        EXPECT_EQ(e.txtPrice->text(), std::to_string(row.price));
        EXPECT_EQ(e.imgBody[0]->color(), row.bodyCol01) << "the body in the character's colours";
        EXPECT_EQ(e.imgBodyCenter[0]->color(), row.bodyCol02);
    }
    // On opening, focus and use coincide: both point to the first character, the only one a new
    // profile owns.
    EXPECT_EQ(Screen().selectItem(), &Entry("snake"));
    EXPECT_EQ(Screen().currentItem.get(), &Entry("snake"));
    EXPECT_EQ(Playing("snake"), "UIChar_Selected");
    EXPECT_EQ(TextOf("Detail/Name"), "Snake");
    EXPECT_EQ(TextOf("UseFace/Select"), "Current");
}

TEST_F(CharacterScreenTest, TheFocusedEggShakesAndGoesIdleWhenTheFocusMovesOn) {
    Open();
    // The focus goes from snake to pig to bug and back. Each egg left behind must return to idle,
    // while snake keeps its own animation throughout because it is in use.
    ASSERT_TRUE(Tap("Char_pig"));
    EXPECT_EQ(Playing("pig"), "Egg_Shake");
    EXPECT_EQ(Playing("snake"), "UIChar_Selected") << "focusing another keeps the one in use marked";
    ASSERT_TRUE(Tap("Char_bug"));
    EXPECT_EQ(Playing("pig"), "Egg_Idle");
    EXPECT_EQ(Playing("bug"), "Egg_Shake");
    ASSERT_TRUE(Tap("Char_snake"));
    EXPECT_EQ(Playing("snake"), "UIChar_Selected") << "focusing the one in use does not replace its mark";
    EXPECT_EQ(Playing("bug"), "Egg_Idle");
}

TEST_F(CharacterScreenTest, ALockedCharacterKeepsItsNameAndAbilitySecret) {
    Open();
    // The price is the one thing about a locked character that the detail view gives away.
    ASSERT_TRUE(Tap("Char_fog"));
    EXPECT_EQ(TextOf("Detail/Name"), "?????");
    EXPECT_EQ(TextOf("Detail/Ability"), "!!??");
    EXPECT_EQ(TextOf("BuyFace/Price/Amount"), std::to_string(PriceOf("fog")));
    EXPECT_TRUE(Shows("Detail/Locked/BuyFace"));
    EXPECT_FALSE(Shows("Detail/Open/UseFace"));
    EXPECT_FALSE(Shows("Char_fog/Open/Ability")) << "nor does its entry tell";
    ASSERT_TRUE(Tap("Char_snake"));
    EXPECT_EQ(TextOf("Detail/Name"), "Snake");
    EXPECT_EQ(TextOf("Detail/Ability"), "") << "the first character has no ability to hide";
}

TEST_F(CharacterScreenTest, BuyingWithExactlyThePriceTakesEveryCoinAndPutsTheCharacterInUseInOneSave) {
    Open();
    const int price = PriceOf("fog");
    // The exact price is the lower limit at which a purchase must succeed, and it leaves a balance
    // of zero.
    Coins(price);
    // Saves the coins first, so that the write counted below belongs to the purchase alone.
    Profile().SaveData();
    ASSERT_TRUE(Tap("Char_fog"));
    // Taken after the focusing tap, so the difference covers nothing but the buy button.
    const int writes = engine::Preferences::writes();
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    EXPECT_EQ(engine::Preferences::writes(), writes + 1) << "one write holds the whole purchase";
    // Read back as a sudden end of the game right after the tap would leave it.
    const nlohmann::json onDisk = Stored();
    // Numbers are stored as text, and the owned characters as one list joined by commas, with the
    // new one at the end.
    EXPECT_EQ(onDisk["Coin"], "0");
    EXPECT_EQ(onDisk["UnlockChar"], "snake,fog");
    EXPECT_EQ(onDisk["CurCharName"], "fog");

    EXPECT_EQ(Tip(), "New Role!");
    EXPECT_EQ(Screen().currentItem.get(), &Entry("fog"));
    // The purchase moves the mark of the one in use: fog has left its egg and plays the selected
    // state, and snake drops to idle.
    EXPECT_EQ(Playing("fog"), "UIChar_Selected");
    EXPECT_EQ(Playing("snake"), "UIChar_Idle");
    EXPECT_TRUE(Shows("NewRole")) << "the new character is greeted";
    EXPECT_EQ(TextOf("NewRole/Card/Name"), "Fog");
    EXPECT_EQ(TextOf("Detail/Name"), "Fog");
    EXPECT_EQ(TextOf("UseFace/Select"), "Current");
}

TEST_F(CharacterScreenTest, TheBackKeyOnTheGreetingClosesTheGreetingAloneThenTheScreen) {
    Open();
    // A purchase is the way to bring up the greeting, which then lies over the character screen.
    Coins(PriceOf("fog"));
    ASSERT_TRUE(Tap("Char_fog"));
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    ASSERT_TRUE(Shows("NewRole"));
    Back();
    EXPECT_FALSE(Shows("NewRole")) << "one press closes one dialog";
    EXPECT_EQ(Panel(), "UISnakeCtrl") << "and the screen beneath stays";
    Back();
    EXPECT_EQ(Panel(), "UILevelCtrl") << "the next press leaves the screen";
}

TEST_F(CharacterScreenTest, ABalanceBelowThePriceBuysNothing) {
    Open();
    // One coin short, the highest balance at which the purchase must be refused.
    Coins(PriceOf("pig") - 1);
    ASSERT_TRUE(Tap("Char_pig"));
    const int writes = engine::Preferences::writes();
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    EXPECT_EQ(Tip(), "Insufficient balance");
    EXPECT_EQ(Profile().Coin(), PriceOf("pig") - 1);
    EXPECT_FALSE(Profile().IsUnlockChar("pig"));
    EXPECT_EQ(Profile().CurCharName(), "snake");
    // An unchanged write count shows that the refused purchase did not touch the disk either.
    EXPECT_EQ(engine::Preferences::writes(), writes);
    EXPECT_FALSE(Shows("NewRole"));
}

TEST_F(CharacterScreenTest, TapsThatReachTheScreenUnderTheGreetingBuyNothingMore) {
    Open();
    // Enough for both characters, so it is the open greeting, not a lack of coins, that stops the
    // second purchase.
    Coins(PriceOf("fog") + PriceOf("pig"));
    ASSERT_TRUE(Tap("Char_fog"));
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    ASSERT_TRUE(Shows("NewRole"));
    // A script (or a second finger) reaches the list and the button through the greeting.
    Tap("Char_pig");
    // The results of these taps are not checked, since what counts is that the profile and the
    // focus stay as they were.
    Tap("BtnBuyOrSelect");
    EXPECT_FALSE(Profile().IsUnlockChar("pig"));
    EXPECT_EQ(Profile().Coin(), PriceOf("pig"));
    EXPECT_EQ(Screen().selectItem(), &Entry("fog"));

    ASSERT_TRUE(Tap("BtnNewRoleClose"));
    EXPECT_FALSE(Shows("NewRole"));
    ASSERT_TRUE(Tap("Char_pig"));
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    // The same two taps now succeed, which shows that the block ended with the greeting.
    EXPECT_TRUE(Profile().IsUnlockChar("pig")) << "once it is closed, buying goes on";
    EXPECT_EQ(Profile().Coin(), 0);
}

TEST_F(CharacterScreenTest, PuttingAnOwnedCharacterInUseSavesItAndTheGameGoesOnWithIt) {
    // Unlocked before the screen opens, so that its list is built with this character already
    // open.
    Profile().UnlockChar("bug");
    Open();
    ASSERT_TRUE(Tap("Char_bug"));
    EXPECT_EQ(TextOf("UseFace/Select"), "Select");
    const int writes = engine::Preferences::writes();
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    // Selecting an owned character costs nothing but is still saved, in a single write.
    EXPECT_EQ(engine::Preferences::writes(), writes + 1);
    EXPECT_EQ(Stored()["CurCharName"], "bug");
    EXPECT_EQ(TextOf("UseFace/Select"), "Current");
    EXPECT_EQ(Playing("bug"), "UIChar_Selected");
    EXPECT_EQ(Playing("snake"), "UIChar_Idle");
    EXPECT_EQ(SObj_Char::GetCurrent().name, "bug");

    // Going back shows the start screen again, and its button must now carry the new head.
    ASSERT_TRUE(Tap("BtnCharBack"));
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_EQ(Obj("BtnCharacters/Icon")->GetComponent<engine::Image>()->sprite(),
              engine::Sprites::Get(SObj_Char::instance()->GetChar("bug").head))
        << "the start screen wears the character in use";
}

TEST_F(CharacterScreenTest, TheScreenReopensOnTheCharacterInUseWhateverWasFocused) {
    Open();
    // Only focuses lion, which is locked, so the character in use is still snake when the screen
    // is left.
    ASSERT_TRUE(Tap("Char_lion"));
    ASSERT_TRUE(Tap("BtnCharBack"));
    ASSERT_TRUE(Tap("BtnCharacters"));
    EXPECT_EQ(Screen().selectItem(), &Entry("snake"));
    EXPECT_EQ(Playing("lion"), "Egg_Idle");
    EXPECT_EQ(Playing("snake"), "UIChar_Selected");
    EXPECT_EQ(TextOf("Detail/Name"), "Snake");
}

TEST_F(CharacterScreenTest, TheRowIsScrolledToTheCharacterInUse) {
    // Starts the scene anew with each of these characters in use; the first character comes last,
    // to cover the start of the row.
    for (const char* name : {"raccoon", "cow", "snake"}) {
        Profile().UnlockChar(name);
        Profile().SetSelectChar(name);
        // The profile outlives the scene, so the rebuilt screen opens with the character selected
        // just above.
        scene().Clear();
        StartGameScene();
        Open();
        Frames(1);
        SCOPED_TRACE(name);
        const engine::Rect view = Screen().scroll->gameObject().worldRect();
        const engine::Rect entry = Entry(name).gameObject().worldRect();
        EXPECT_GE(entry.x, view.x) << "in view";
        EXPECT_LE(entry.xMax(), view.xMax()) << "in view";
        const engine::Rect row = Screen().parent->worldRect();
        // The row must reach both edges of the view, leaving no gap at either end; half a pixel is
        // allowed for rounding.
        EXPECT_LE(row.x, view.x + 0.5f) << "and the row covers the view";
        EXPECT_GE(row.xMax(), view.xMax() - 0.5f);
    }
}

// Every text of the screen follows the language button: the entries' abilities under their pictures too,
// whether the switch comes while the screen is away or while it shows.
TEST_F(CharacterScreenTest, EveryTextFollowsALanguageSwitchMadeWhileTheScreenIsAway) {
    // An entry shows its ability only once it is unlocked, so without this there would be no text
    // to compare.
    Profile().UnlockChar("fog");
    Open();
    EXPECT_EQ(TextOf("Char_fog/Open/Ability"), "+1of shooting aim");
    ASSERT_TRUE(Tap("BtnCharBack"));
    // The language button is on the start screen, so the switch happens while the character
    // screen, already built, is hidden.
    ASSERT_TRUE(Tap("BtnLanguage"));
    ASSERT_TRUE(StaticLanguage::IsCn());
    ASSERT_TRUE(Tap("BtnCharacters"));
    EXPECT_EQ(TextOf("Char_fog/Open/Ability"), "使准心的数量+1") << "the entry, built in English";
    EXPECT_EQ(TextOf("Detail/Name"), "小蛇蛇");
    EXPECT_EQ(TextOf("UseFace/Select"), "当前");
    EXPECT_EQ(TextOf("UISnakeCtrl/Content/TopBar/Title"), "角色");
}

TEST_F(CharacterScreenTest, EveryTextFollowsALanguageSwitchMadeWhileTheScreenShows) {
    Profile().UnlockChar("fog");
    Open();
    Coins(PriceOf("pig"));
    // Buying pig puts three sets of texts on screen at once: its entry, the detail view and the
    // greeting, each showing the same ability.
    ASSERT_TRUE(Tap("Char_pig"));
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    ASSERT_TRUE(Shows("NewRole"));
    Frames(1);
    // No button of the screen switches the language today; a switch made anyway reaches every text on it,
    // the greeting of the new character included.
    StaticLanguage::curLanguage(StaticLanguage::LangType::CN);
    // Checked without running a frame after the switch, so the texts must have been replaced
    // during the call itself.
    EXPECT_EQ(TextOf("Char_fog/Open/Ability"), "使准心的数量+1");
    EXPECT_EQ(TextOf("Char_pig/Open/Ability"), "自身攻击力+1");
    EXPECT_EQ(TextOf("Detail/Name"), "配齐");
    EXPECT_EQ(TextOf("Detail/Ability"), "自身攻击力+1");
    EXPECT_EQ(TextOf("UseFace/Select"), "当前");
    EXPECT_EQ(TextOf("NewRole/Card/Name"), "配齐");
    EXPECT_EQ(TextOf("NewRole/Card/Ability"), "自身攻击力+1");
    EXPECT_EQ(TextOf("NewRole/Card/Ribbon/Title"), "新角色");
    EXPECT_EQ(TextOf("UISnakeCtrl/Content/TopBar/Title"), "角色");
}

TEST_F(CharacterScreenTest, AnEntrySoundsAtMostOnceASecondAndOnlyForAnOwnedCharacter) {
    Open();
    // Forgets whatever opening the screen played, so that only the taps below are counted.
    engine::Audio::ClearHistory();
    auto plays = [](const std::string& who) {
        int n = 0;
        // A comparison counts as 1 when true, so the sum is the number of times this character's
        // clip was played.
        for (const auto& clip : engine::Audio::history())
            n += clip == SObj_Char::instance()->GetChar(who).sound;
        return n;
    };
    // Two taps in the same frame give one sound. After 30 frames a third is still silent; 40 more
    // make 70, past the 60 of a full second, and the next tap sounds.
    ASSERT_TRUE(Tap("Char_snake"));
    ASSERT_TRUE(Tap("Char_snake"));
    EXPECT_EQ(plays("snake"), 1);
    Frames(30);
    ASSERT_TRUE(Tap("Char_snake"));
    EXPECT_EQ(plays("snake"), 1) << "half a second later";
    Frames(40);
    ASSERT_TRUE(Tap("Char_snake"));
    EXPECT_EQ(plays("snake"), 2);
    ASSERT_TRUE(Tap("Char_fog"));
    EXPECT_EQ(plays("fog"), 0) << "an egg makes no sound";
}

// On the desktop the wheel scrolls the row: turned towards the player it moves on to the characters off the
// right edge, which a finger (or a script) reaches only then.
TEST_F(CharacterScreenTest, TheWheelScrollsTheRowToTheCharactersOffScreen) {
    Open();
    // Half a second of frames passes before the position is measured, so that the later change can
    // be put down to the wheel.
    Frames(30);
    auto* far = Obj("Char_panda")->GetComponent<engine::Button>();
    EXPECT_FALSE(engine::PointerInput::Reachable(scene(), *far)) << "off the right edge at first";
    const float before = Entry("panda").gameObject().position().x;
    // The pointer has to rest over the row for the wheel to be meant for it.
    engine::Input::SetPointer(Screen().scroll->gameObject().worldRect().center());
    for (int notch = 0; notch < 3; ++notch) {
        // One notch per frame: the turn is recorded first, the pointer input then hands it to what
        // lies under the pointer, and the frame lets the row follow.
        engine::Input::TurnWheel({0, -1});
        engine::PointerInput::Step(scene());
        Frames(1);
    }
    // The entry moves left as the row advances, and it must end up where a tap can reach it, not
    // merely closer.
    EXPECT_LT(Entry("panda").gameObject().position().x, before);
    EXPECT_TRUE(engine::PointerInput::Reachable(scene(), *far));
}

// ---- the notification dots of the start screen ----

namespace {
// The state a dot last played (its pulse shows it, its idle hides it), "hidden" when it never played one.
std::string DotState(engine::GameObject* dot) {
    // Reads the animator and the image separately, because a dot could play the right state and
    // still be drawn wrongly. With no state played, a visible image gets a text of its own, so it
    // cannot pass for "hidden".
    auto* a = dot->GetComponent<engine::Animator>();
    const bool shown = dot->GetComponent<engine::Image>()->enabled();
    if (a->currentState().empty()) return shown ? "shown, never played" : "hidden";
    return a->currentState() + (shown ? " shown" : " hidden");
}
}  // namespace

TEST_F(CharacterScreenTest, TheDotsPulseWhileSomethingIsAffordable) {
    GameObject* role = Obj("BtnCharacters/RedPoint");
    GameObject* item = Obj("BtnUpgrades/RedPoint");
    EXPECT_EQ(DotState(role), "hidden") << "a new profile with no coins";
    EXPECT_EQ(DotState(item), "hidden");

    // The dots are checked with no frame in between, so the change of balance itself must make
    // them look.
    Profile().AddCoin(PriceOf("fog"));
    EXPECT_EQ(DotState(role), "UI_RedPointTip shown") << "looked again as the balance changed";
    EXPECT_EQ(DotState(item), "UI_RedPointTip shown")
        << "the cheapest upgrade costs less than the cheapest character";

    Open();
    ASSERT_TRUE(Tap("Char_fog"));
    // The purchase uses up the whole balance, which is why both dots have gone idle by the time
    // the start screen returns.
    ASSERT_TRUE(Tap("BtnBuyOrSelect"));
    ASSERT_TRUE(Tap("BtnCharBack"));
    EXPECT_EQ(DotState(role), "UI_RedPointIdle hidden") << "shown again, nothing left to buy";
    EXPECT_EQ(DotState(item), "UI_RedPointIdle hidden") << "no coins left for an upgrade either";
    // 100 coins are enough for an upgrade but for no character still locked, which tells the two
    // dots apart.
    Profile().AddCoin(100);
    EXPECT_EQ(DotState(item), "UI_RedPointTip shown");
    EXPECT_EQ(DotState(role), "UI_RedPointIdle hidden");

    // A dot out of sight pays no attention to the balance, and looks again when it shows.
    Open();
    Profile().AddCoin(-100);
    // preCoin holds the balance at the dot's last look. It is still 100 although the profile is
    // back at 0, so the hidden dot did not look.
    EXPECT_EQ(item->GetComponent<RedPointItem>()->preCoin, 100) << "the screen behind the characters";
    ASSERT_TRUE(Tap("BtnCharBack"));
    EXPECT_EQ(DotState(item), "UI_RedPointIdle hidden");
}

TEST_F(CharacterScreenTest, ADotLooksOnlyWhenTheBalanceHasChanged) {
    auto* dot = Obj("BtnCharacters/RedPoint")->GetComponent<RedPointRole>();
    Profile().AddCoin(PriceOf("fog"));
    // Refreshes by hand; a balance equal to preCoin gives the dot no reason to look again.
    dot->Refresh();
    EXPECT_EQ(dot->preCoin, PriceOf("fog"));
    EXPECT_EQ(DotState(&dot->gameObject()), "UI_RedPointTip shown");
    // Bought elsewhere without a change of balance: the dot keeps what it last played.
    Profile().UnlockChar("fog");
    dot->Refresh();
    EXPECT_EQ(DotState(&dot->gameObject()), "UI_RedPointTip shown");
    // One coin less is a new balance, so the dot looks again and finds fog owned and nothing else
    // within reach.
    Profile().AddCoin(-1);
    dot->Refresh();
    EXPECT_EQ(DotState(&dot->gameObject()), "UI_RedPointIdle hidden");
}
