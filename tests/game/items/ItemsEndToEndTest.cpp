#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestWorld.h"

namespace {
// Runs the game binary on the corridor level with one key press and returns its report.
nlohmann::json PlayCorridor(const testing_support::TempDir& data, int seed) {
    const std::string cmd = std::string("'") + SNAKEGAME_BINARY +
                            "' --headless --frames 400 --report --seed " + std::to_string(seed) +
                            " --level-file '" + SNAKE_TEST_FIXTURES + "/items/corridor.json' --data-dir '" +
                            data.path().string() + "' --input 1:D 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf{};
        while (fgets(buf.data(), static_cast<int>(buf.size()), p))
            out = buf.data();  // the report is the last line
        EXPECT_EQ(pclose(p), 0) << cmd;
    }
    nlohmann::json report = nlohmann::json::parse(out, nullptr, false);
    EXPECT_FALSE(report.is_discarded()) << "no report from: " << cmd << "\n" << out;
    return report;
}
}  // namespace

// The snake heads east down a corridor: it takes a magnet, rams both bricks (each hides a coin worth 1),
// which starts fever, pulls in the collect-all two cells ahead, which gathers every fever coin and pays 2,
// and enters the door.
TEST(ItemsEndToEndTest, ClearingTheCorridorGivesFeverCoinsOnceAndTheCollectAllGathersThem) {
    testing_support::TempDir data;
    for (int seed : {7, 12}) {
        SCOPED_TRACE(seed);
        testing_support::TempDir fresh;
        nlohmann::json r = PlayCorridor(fresh, seed);
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["state"], "Success");
        EXPECT_EQ(r["bricks"], 0);
        EXPECT_EQ(r["stars"], 3);
        EXPECT_EQ(r["enterFever"], true);
        // 3 fever coins (36 cells / 10) in 3 to 5 piles of at least one coin.
        EXPECT_GE(r["feverCoins"].get<int>(), 3);
        EXPECT_LE(r["feverCoins"].get<int>(), 5);
        EXPECT_EQ(r["collectCoin"].get<int>(), r["feverCoins"].get<int>() + 2 + 2);
        EXPECT_EQ(r["items"], 0);
        // The magnet of 10 seconds ran while the snake moved, then stopped with the level won.
        EXPECT_GT(r["magnet"].get<float>(), 5.0f);
        EXPECT_LT(r["magnet"].get<float>(), 10.0f);
        EXPECT_EQ(r["lightning"].get<float>(), 0.0f);
    }

    // The same profile plays the level twice: the second time there is no fever.
    nlohmann::json first = PlayCorridor(data, 7);
    nlohmann::json second = PlayCorridor(data, 7);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["state"], "Success");
    EXPECT_EQ(second["bricks"], 0);
    EXPECT_EQ(second["enterFever"], false);
    EXPECT_EQ(second["feverCoins"], 0);
    EXPECT_EQ(second["collectCoin"], 4);
    EXPECT_EQ(second["coins"].get<int>(), first["coins"].get<int>() + 4)
        << "the profile kept the first run's coins";
}
