#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PlayerData.h"
#include "platform/Preferences.h"
#include "support/TestWorld.h"

// While the hint's demonstration plays, the profile in memory is a fresh one and the player's own waits
// aside.
namespace {

class PlayerDataSandboxTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Preferences::Open(dir.path());
        PlayerData& p = *PlayerData::instance();
        p.CurLevelName("12");
        p.AddCoin(640);
        p.SetLevelStar("12", 2);
        p.AddItemLevel("100005");
        p.UnlockChar("lion");
        p.SetSelectChar("lion");
        p.SetFeverForCurLevel();
        p.IsShowUICtrl(true);
        mPlayer = p.SaveData();
    }
    std::string Stored() { return engine::Preferences::GetString("PlayerData"); }

    testing_support::TempDir dir;
    std::string mPlayer;
};

}  // namespace

TEST_F(PlayerDataSandboxTest, TheSandboxIsAFreshProfileAndTheRunInItReachesNoStore) {
    PlayerData& p = *PlayerData::instance();
    p.BeginSandbox();
    ASSERT_TRUE(p.inSandbox());
    PlayerData fresh;
    fresh.CreateDefaultData();
    EXPECT_EQ(p.GetSaveString(), fresh.GetSaveString()) << "as a fresh start has it";
    EXPECT_EQ(p.CurCharName(), "snake");
    EXPECT_EQ(p.GetItemLevel("100005"), 1);
    EXPECT_TRUE(p.HasFeverByCurLevel());

    // The demonstration plays level 12 and wins it with coins and its fever.
    p.CurLevelName("12");
    p.AddCoin(85);
    p.SetFeverForCurLevel();
    p.SetCurLevelStar(3);
    // Every save writes the player's profile: the win's, the app's going to the background.
    EXPECT_EQ(p.SaveData(), mPlayer);
    EXPECT_EQ(Stored(), mPlayer);
    EXPECT_EQ(p.Coin(), 85) << "the sandbox is still in memory after a save";
    EXPECT_EQ(p.GetLevelStar("12"), 3);
}

TEST_F(PlayerDataSandboxTest, OutOfTheSandboxThePlayersProfileIsBackAndItsBalanceIsAnnounced) {
    PlayerData& p = *PlayerData::instance();
    std::vector<int> heard;
    p.eventOnCoin.Add([&](int coins) { heard.push_back(coins); });
    p.BeginSandbox();
    p.BeginSandbox();  // a second begin keeps the player's profile aside, not the sandbox
    p.AddCoin(30);
    p.SetLevelStar("12", 3);
    p.EndSandbox();
    EXPECT_FALSE(p.inSandbox());
    EXPECT_EQ(p.GetSaveString(), mPlayer);
    EXPECT_EQ(p.GetLevelStar("12"), 2);
    EXPECT_EQ(p.CurCharName(), "lion");
    EXPECT_EQ(heard, (std::vector<int>{30, 640})) << "the coin labels follow the player's balance again";
    p.EndSandbox();
    EXPECT_EQ(p.GetSaveString(), mPlayer) << "ending twice changes nothing";

    // The profile goes on as the player's: what it changes now is stored.
    p.AddCoin(5);
    p.SaveData();
    EXPECT_NE(Stored().find("\"Coin\":\"645\""), std::string::npos) << Stored();
}
