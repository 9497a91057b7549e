/*
 * Drives the flow with no screen around it: the fixture puts the flow, the run counters and the
 * map on one scene object and writes state changes and star counts as text into a single list. The
 * tests call an operation and compare that list, so the order of events is checked along with
 * their content. A separate counter follows the per-frame event. Later tests look past the events
 * at the profile, the preferences on disk and the run counters, and the last fixture leaves the
 * managers out altogether.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board/MapManager.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/player/PlayerData.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

namespace {
// Records every flow event as text, in the order they arrive.
class FlowManagerTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        scene().Create("Managers", nullptr, [](engine::GameObject& go) {
            go.AddComponent<FlowManager>();
            go.AddComponent<GamePlayManager>();
            go.AddComponent<MapManager>();
        });
        // The listeners are added once the object exists, so the list tells nothing about events
        // raised while the components were being created.
        flow = FlowManager::instance();
        flow->eventOnState.Add([this](E_FlowState s) { events.push_back(ToString(s)); });
        flow->eventOnStarAdd.Add([this](int n) { events.push_back("stars " + std::to_string(n)); });
        // A count and not an entry in the list: running frames leaves the sequences compared by
        // the other tests untouched.
        flow->eventOnUpdate.Add([this] { ++updates; });
    }
    FlowManager* flow = nullptr;
    std::vector<std::string> events;
    int updates = 0;
};

using Events = std::vector<std::string>;
}  // namespace

// Three frames run before the analytics check, so a count of 1 also shows that the event is not
// repeated frame by frame.
TEST_F(FlowManagerTest, TheFlowStartsInTheMenuWithoutAnEvent) {
    EXPECT_EQ(flow->curState, E_FlowState::Menu);
    Frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(engine::Analytics::Count("Start"), 1) << "the analytics event goes out before the first frame";
}

TEST_F(FlowManagerTest, ThePerFrameEventRunsOnlyInPlayWithTimeRunning) {
    flow->PlayGame(1, 1, false);
    Frames(5);
    EXPECT_EQ(updates, 5);
    const std::function<void()> stops[] = {[this] { flow->Pause(); }, [this] { flow->Failed(); },
                                           [this] { flow->Success(); }, [this] { flow->BackToMenu(); }};
    // The stops follow each other with no return to play between them: Failed is called from
    // Pause, Success from Failed and BackToMenu from Success. Twelve frames pass in all and the
    // count stays at 5.
    for (const auto& stop : stops) {
        stop();
        Frames(3);
        EXPECT_EQ(updates, 5) << ToString(flow->curState);
    }
    // The last stop left the flow in the menu, and Continue goes to Play from there too. From here
    // only the time scale holds the per-frame event back.
    flow->Continue();
    engine::Time::timeScale(0.0f);
    Frames(3);
    EXPECT_EQ(updates, 5) << "an open advert freezes play";
    engine::Time::timeScale(1.0f);
    Frames(1);
    EXPECT_EQ(updates, 6) << "play resumes on the next frame";
}

// "stars 0" is expected only where a star was held, because setting an unchanged count raises
// nothing. PlayGame and PlayNextLevel announce Play twice and ReStart once, so a listener must
// cope with hearing the same state again.
TEST_F(FlowManagerTest, EachOperationRaisesItsEventsInOrder) {
    struct Case {
        const char* name;
        // A plain function pointer: only lambdas without captures convert to it, which is why each
        // case is handed the flow as an argument.
        void (*act)(FlowManager*);
        bool holdStars;
        Events expected;
    };
    const Case cases[] = {
        {"PlayGame with stars",
         [](FlowManager* f) { f->PlayGame(1, 2, false); },
         true,
         {"stars 0", "Reset", "Play", "Play"}},
        {"PlayGame without stars",
         [](FlowManager* f) { f->PlayGame(1, 2, false); },
         false,
         {"Reset", "Play", "Play"}},
        {"PlayNextLevel",
         [](FlowManager* f) { f->PlayNextLevel(); },
         true,
         {"stars 0", "Reset", "Play", "Play"}},
        {"ReStart", [](FlowManager* f) { f->ReStart(); }, true, {"stars 0", "Reset", "Play"}},
        {"Pause", [](FlowManager* f) { f->Pause(); }, true, {"Pause"}},
        {"Continue", [](FlowManager* f) { f->Continue(); }, true, {"Play"}},
        {"Failed", [](FlowManager* f) { f->Failed(); }, true, {"Failed"}},
        {"Success", [](FlowManager* f) { f->Success(); }, true, {"Success"}},
        {"BackToMenu with stars", [](FlowManager* f) { f->BackToMenu(); }, true, {"stars 0", "Menu"}},
        {"BackToMenu without stars", [](FlowManager* f) { f->BackToMenu(); }, false, {"Menu"}},
        {"ResetLevel without stars", [](FlowManager* f) { f->ResetLevel(); }, false, {"Reset"}},
    };
    for (const auto& c : cases) {
        // Each case starts from a running level with no stars, since PlayGame also clears a star
        // left by the case before. The events of this preparation are dropped before the operation
        // under test runs.
        flow->PlayGame(1, 1, false);
        if (c.holdStars) flow->AddStar();
        events.clear();
        c.act(flow);
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(FlowManagerTest, StarsCountUpAndAreClearedByAReset) {
    flow->PlayGame(1, 1, false);
    events.clear();
    flow->AddStar();
    flow->AddStar();
    flow->AddStar();
    flow->AddStar();
    EXPECT_EQ(events, (Events{"stars 1", "stars 2", "stars 3", "stars 4"})) << "no upper bound";
    events.clear();
    flow->curStarCount(4);
    EXPECT_TRUE(events.empty()) << "setting the same count raises nothing";
    // The setter can lower the count too, and listeners hear the new count and not the difference:
    // going from 4 to 2 gives "stars 2".
    flow->curStarCount(2);
    EXPECT_EQ(events, (Events{"stars 2"}));
    events.clear();
    flow->ResetLevel();
    EXPECT_EQ(events, (Events{"stars 0", "Reset"}));
    EXPECT_EQ(flow->curState, E_FlowState::Play) << "Reset is an announcement only";
}

TEST_F(FlowManagerTest, LevelsAreNamedByTheirIds) {
    struct Case {
        int big, small;
        const char* name;
    };
    // Ten small levels make a big one, so the name is (big - 1) * 10 + small: 2 and 3 give 10 + 3
    // = 13, and 5 and 10 give 40 + 10 = 50.
    for (const Case& c : {Case{1, 1, "1"}, Case{2, 3, "13"}, Case{5, 10, "50"}}) {
        flow->PlayGame(c.big, c.small, false);
        EXPECT_EQ(PlayerData::instance()->CurLevelName(), c.name);
        ASSERT_NE(flow->modelLevel, nullptr);
        EXPECT_EQ(flow->modelLevel->templateID(), c.name);
    }

    flow->PlayGame(StaticResLevel::GetModel("13"));
    EXPECT_EQ(flow->CurBigNum, 2);
    EXPECT_EQ(flow->CurSmallNum, 3);

    // Going from id to numbers does not always give back the pair one would write by hand: "10"
    // becomes 2 and 0, not 1 and 10. The name still works out as (2 - 1) * 10 + 0 = 10, and the
    // next level is 11.
    flow->PlayGame(StaticResLevel::GetModel("10"));
    EXPECT_EQ(flow->CurBigNum, 2);
    EXPECT_EQ(flow->CurSmallNum, 0);
    EXPECT_EQ(PlayerData::instance()->CurLevelName(), "10");
    flow->PlayNextLevel();
    EXPECT_EQ(PlayerData::instance()->CurLevelName(), "11");
    EXPECT_EQ(flow->curState, E_FlowState::Play);
}

TEST_F(FlowManagerTest, SuccessStoresTheStarsBeforeThePanelsHearThenAnnouncesTheResult) {
    flow->PlayGame(1, 4, false);
    flow->AddStar();
    flow->AddStar();
    // A start value that is no star count, so a listener that is never called cannot pass for one
    // that read a stored result.
    int storedWhenHeard = -99;
    flow->eventOnState.Add([&](E_FlowState s) {
        if (s == E_FlowState::Success) storedWhenHeard = PlayerData::instance()->GetLevelStar("4");
    });
    std::vector<std::string> heard;
    flow->eventOnSuccess.Add([&](const LevelResult& r) {
        heard.push_back("result " + std::to_string(r.stars) + " stars " + std::to_string(r.coins) + " coins" +
                        (r.fever ? " fever" : ""));
    });
    // Coins and fever come after PlayGame because building the board clears the run counters. Set
    // earlier, they would be missing from the result.
    GamePlayManager::AddCoin(6);
    GamePlayManager::EnterFever();
    events.clear();
    // States and results go into the same list, which is what makes their order visible. Added
    // after PlayGame, this listener hears only the win.
    flow->eventOnState.Add([&](E_FlowState s) { heard.push_back(ToString(s)); });
    flow->Success();
    EXPECT_EQ(storedWhenHeard, 2);
    EXPECT_EQ(flow->curState, E_FlowState::Success);
    EXPECT_EQ(heard, (Events{"Success", "result 2 stars 6 coins fever"}))
        << "the result is announced with the win, after the state";
}

TEST_F(FlowManagerTest, AWinReachesTheDiskAtOnceNotOnlyWithTheSaveOnQuit) {
    testing_support::TempDir disk;
    engine::Preferences::Open(disk.path());
    flow->PlayGame(1, 4, false);
    flow->AddStar();
    flow->AddStar();
    // The test itself never asks for a save, so finding these coins after the restart shows that
    // the profile was written by the time Success returned, and not the stars alone.
    PlayerData::instance()->AddCoin(35);
    flow->Success();

    // The game is gone before it could save on quit: the next start finds the win.
    engine::ResetAll();
    engine::Preferences::Open(disk.path());
    EXPECT_EQ(PlayerData::instance()->GetLevelStar("4"), 2);
    EXPECT_EQ(PlayerData::instance()->Coin(), 35);
}

TEST_F(FlowManagerTest, TheRunCountersLiveInTheGamePlayManager) {
    std::vector<int> awards;
    // The listener is told each award by itself, not the running total: 3 and then 2, while
    // CurCoin reaches 5.
    GamePlayManager::SignCoinEvent([&](int n) { awards.push_back(n); });
    int before = PlayerData::instance()->Coin();
    GamePlayManager::AddCoin(3);
    GamePlayManager::AddCoin(2);
    EXPECT_EQ(GamePlayManager::CurCoin(), 5);
    EXPECT_EQ(PlayerData::instance()->Coin(), before + 5) << "coins reach the profile at once";
    EXPECT_EQ(awards, (std::vector<int>{3, 2}));
    GamePlayManager::EnterFever();
    EXPECT_TRUE(GamePlayManager::enterFever);
    flow->PlayGame(1, 1, false);  // the board build clears the run counters
    EXPECT_EQ(GamePlayManager::CurCoin(), 0);
    EXPECT_FALSE(GamePlayManager::enterFever);
    Frames(1);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60)
        << "set from the parameter registry before the first frame";
}

// Adds no managers to the world, so the static calls below find no instance to work on.
class NoGamePlayManagerTest : public testing_support::TestWorld {};

// AddCoin, EnterFever and CurCoin make one report each, which gives the three. Reading the
// enterFever flag adds none, and the absent flow is reported under its own text.
TEST_F(NoGamePlayManagerTest, EveryUseIsReportedAndSkipped) {
    GamePlayManager::AddCoin(5);
    GamePlayManager::EnterFever();
    EXPECT_EQ(GamePlayManager::CurCoin(), 0);
    EXPECT_FALSE(GamePlayManager::enterFever);
    EXPECT_EQ(Errors("Game Play Manager is null! Please Editor"), 3);
    EXPECT_EQ(FlowManager::instance(), nullptr);
    EXPECT_EQ(Errors("FlowManager - instance is null"), 1);
}
