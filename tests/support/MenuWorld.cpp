/*
 * Drives the real game scene from its start screen, so that menu tests can tap, drag and read what
 * shows. SetUp fixes the language and the scene options before the base class builds the scene,
 * and TearDown undoes both once the scene is gone. Taps go straight to a button by name, while a
 * drag goes through the touch input and needs frames to take effect.
 */
#include "support/MenuWorld.h"

#include "game/data/StaticLanguage.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "scene/GameScene.h"
#include "ui/UILevelCtrl.h"
#include "ui/UILevelCtrl_SmallScorll.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPart.h"
#include "ui/UIPopupCtrl.h"
#include "ui/UISmallLevel.h"

namespace testing_support {

// The options and the language are read from global state, so both must be set before
// GameWorld::SetUp builds the scene.
void MenuWorld::SetUp() {
    StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
    GameSceneOptions options;
    options.pagedLevelScreen = paged;
    options.debugPanel = debug;
    SetGameSceneOptions(options);
    GameWorld::SetUp();
}

void MenuWorld::TearDown() {
    GameWorld::TearDown();
    SetGameSceneOptions({});
    StaticLanguage::SetRunOverride(std::nullopt);
}

// The lookup is by name and takes no account of what lies over the button; a missing object, an
// object without a button and a refused click give the same false.
bool MenuWorld::Tap(const std::string& name) {
    engine::GameObject* go = scene().Find(name);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
}

std::string MenuWorld::Tip() {
    return UIPopupCtrl::lastTip();
}

E_FlowState MenuWorld::State() {
    return flow().curState;
}

PlayerData& MenuWorld::Profile() {
    return *PlayerData::instance();
}

std::vector<std::string> MenuWorld::Tiles() {
    std::vector<const UISmallLevel*> tiles;
    // The scrolling list wins when it exists; otherwise only the current page of the paged screen
    // is read, and with neither the result is empty.
    if (const UILevelCtrl_SmallScorll* list = UILevelCtrl_SmallScorll::instance()) {
        for (const auto& t : list->sLevels)
            tiles.push_back(t.get());
    } else if (const UILevelCtrl* pages = UILevelCtrl::instance()) {
        if (const UIPart* page = pages->CurrentPart())
            for (const auto& t : page->levels)
                tiles.push_back(t.get());
    }
    std::vector<std::string> out;
    // The lock is tested before the stars: an open tile with starCount 3 gives "3", one with -1
    // gives "-", and a locked one gives "L" whatever its count.
    for (const UISmallLevel* t : tiles)
        out.push_back(!t || !t->IsShownOpen() ? "L" : t->starCount < 0 ? "-" : std::to_string(t->starCount));
    return out;
}

void MenuWorld::Reopen() {
    PlayLevel(kOpen, 1);
    flow().BackToMenu();
    Frames(1);
}

void MenuWorld::Playable(int id) {
    ModelResLevel* row = StaticResLevel::GetModel(std::to_string(id));
    ASSERT_NE(row, nullptr) << id;
    const std::string name = "playable" + std::to_string(id) + ".json";
    dir.Write(name, kOpen);
    engine::Assets::Override(row->AssetPath(), dir / name);
}

void MenuWorld::Drag(float dx, int moves) {
    const engine::Vec2 start{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    engine::Touch t;
    t.position = start;
    t.phase = engine::TouchPhase::Began;
    engine::Input::SetTouches({t});
    engine::PointerInput::Step(scene());
    Frames(1);
    for (int i = 0; i < moves; ++i) {
        t.phase = engine::TouchPhase::Moved;
        // The distance is shared out evenly: a dx of 90 in 3 moves shifts the finger by 30 in each
        // frame.
        t.deltaPosition = {dx / static_cast<float>(moves), 0};
        t.position = t.position + t.deltaPosition;
        engine::Input::SetTouches({t});
        engine::PointerInput::Step(scene());
        Frames(1);
    }
    // The finger lifts where the last move left it, with no movement of its own, and the touch
    // list is emptied afterwards so that later frames see no finger.
    t.phase = engine::TouchPhase::Ended;
    t.deltaPosition = {};
    engine::Input::SetTouches({t});
    engine::PointerInput::Step(scene());
    Frames(1);
    engine::Input::SetTouches({});
}

}  // namespace testing_support
