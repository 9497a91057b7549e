#include "game/flow/FeverManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/Coin.h"
#include "game/board/MapManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/items/ItemWorld.h"
#include "game/player/PlayerData.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "scene/GameScene.h"

namespace {
TEST(FeverPilesTest, TheCoinsAreSplitEvenlyWithTheRestOnTheLastPile) {
    struct Case {
        int total;
        int section;
        std::vector<int> piles;
    };
    const Case cases[] = {
        {23, 5, {4, 4, 4, 4, 7}}, {3, 5, {1, 1, 1, 1, 1}},  // fewer coins than piles: one coin each
        {0, 2, {1, 1}},           {10, 1, {10}},           {12, 4, {3, 3, 3, 3}}, {7, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FeverPiles(c.total, c.section), c.piles) << c.total << " in " << c.section;
}

// One brick on a board of `width` x `height` with the door and stars on the top row.
std::vector<std::string> Board(int width, int height) {
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    rows[0].replace(0, 4, "DSSS");
    rows[static_cast<size_t>(height - 1)][0] = 'H';
    rows[static_cast<size_t>(height / 2)][static_cast<size_t>(width / 2)] = '1';
    return rows;
}

class FeverManagerTest : public testing_support::ItemWorld {
  protected:
    void SetUp() override {
        ItemWorld::SetUp();
        // The profile lives in this test's folder, read from there as at the start of the game.
        engine::Preferences::Open(dir.path());
        PlayerData::instance()->LoadData();
    }
    // The game started again on a profile of its own: the fever mark of the last case was saved the moment it
    // was reached.
    void StartAfresh() {
        engine::ResetAll();
        std::filesystem::remove(dir / engine::Preferences::kFileName);
        SetUp();
    }
    // Plays the board with a brick of `life`, then breaks the brick. The fever's coins are
    // bricks / 10 + cells / 10 + life / 10.
    void ClearBoard(int width, int height, int life, int levelId = 1) {
        nlohmann::json level = nlohmann::json::parse(testing_support::LevelFromRows(Board(width, height), 1));
        level["bricks"][0]["parm"] = life;
        PlayLevel(level.dump(), levelId);
        Brick* brick = map().GetAllBricks().at(0);
        mBrickKey = brick->GetKey();
        mFreeBefore = static_cast<int>(map().emptyPosKey.size());
        engine::Audio::ClearHistory();
        brick->OnBomb();
    }
    std::vector<int> FeverCoinValues() {
        std::vector<int> values;
        for (Coin* c : CoinsOnBoard({mBrickKey}))
            values.push_back(c->num);
        std::sort(values.begin(), values.end());
        return values;
    }
    static bool Played(const std::string& sound) {
        const auto& h = engine::Audio::history();
        return std::find(h.begin(), h.end(), sound) != h.end();
    }
    std::string mBrickKey;
    int mFreeBefore = 0;
};
}  // namespace

TEST_F(FeverManagerTest, ClearingTheLastBrickShowersTheBoardWithThePiles) {
    struct Case {
        int width, height, life, sections;
        std::vector<int> piles;
    };
    const Case cases[] = {
        {10, 10, 130, 5, {4, 4, 4, 4, 7}},  // 10 + 13 coins
        {3, 10, 1, 5, {1, 1, 1, 1, 1}},     // 3 coins for 5 piles
        {10, 10, 5, 1, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", life " << c.life);
        StartAfresh();
        SetInt("minFeverSection", c.sections);
        SetInt("maxFeverSection", c.sections);
        ClearBoard(c.width, c.height, c.life);
        EXPECT_EQ(FeverCoinValues(), c.piles);
        EXPECT_TRUE(Played("enterFever"));
        EXPECT_TRUE(GamePlayManager::enterFever);
        EXPECT_FALSE(PlayerData::instance()->HasFeverByCurLevel());
        int placed = 0;
        for (int p : c.piles)
            placed += p;
        EXPECT_EQ(FeverManager::instance()->feverCoins(), placed);
    }
}

TEST_F(FeverManagerTest, ThePileCountIsDrawnBelowTheUpperBound) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        StartAfresh();
        engine::Random::InitState(seed);
        SetInt("minFeverSection", 3);
        SetInt("maxFeverSection", 6);
        ClearBoard(10, 10, 1);
        seen.insert(static_cast<int>(FeverCoinValues().size()));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST_F(FeverManagerTest, NoMorePilesThanFreeCells) {
    SetInt("randomFoodCount", 0);
    SetInt("minFeverSection", 10);
    SetInt("maxFeverSection", 10);
    // 4 x 3 cells: the door, three stars and the brick (whose coin shows when it breaks) leave seven free.
    ClearBoard(4, 3, 1);
    EXPECT_EQ(mFreeBefore, 7);
    EXPECT_EQ(FeverCoinValues(), std::vector<int>(7, 1));
    EXPECT_TRUE(map().emptyPosKey.empty());
}

TEST_F(FeverManagerTest, ALevelGivesItsFeverOncePerProfileEvenAfterARestartOfTheGame) {
    ClearBoard(10, 10, 1);
    ASSERT_TRUE(GamePlayManager::enterFever);

    // The same level again: no sound, no coins, no flag.
    ClearBoard(10, 10, 1);
    EXPECT_FALSE(Played("enterFever"));
    EXPECT_TRUE(FeverCoinValues().empty());
    EXPECT_FALSE(GamePlayManager::enterFever);
    EXPECT_EQ(FeverManager::instance()->feverCoins(), 0);

    // Another level has its own fever.
    ClearBoard(10, 10, 1, 2);
    EXPECT_TRUE(Played("enterFever"));

    // The game closes with the profile saved and starts again: still no second fever for either level.
    PlayerData::instance()->SaveData();
    engine::ResetAll();
    SetUp();
    for (int level : {1, 2}) {
        ClearBoard(10, 10, 1, level);
        EXPECT_FALSE(Played("enterFever")) << "level " << level;
        EXPECT_TRUE(FeverCoinValues().empty());
    }
}
