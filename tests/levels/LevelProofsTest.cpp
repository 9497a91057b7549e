#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRun.h"
#include "game/data/StaticResLevel.h"
#include "support/TestWorld.h"

using testing_support::GameRun;
using testing_support::TempDir;

namespace {

// Beside every level file lies the proof that it can be won with all three stars: a seed and the keys of a
// run, found by the level tool's solver. The run replays through the game with its shipped parameters, so
// the random food and item waves fall as the seed makes them.
struct Proof {
    uint64_t seed = 0;
    int frames = 0;
    std::string input;
};

bool ReadProof(const std::string& path, Proof& proof, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "no proof file " + path;
        return false;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("seed") || !j.contains("frames") ||
        !j.contains("input") || !j["seed"].is_number_unsigned() || !j["frames"].is_number_integer() ||
        !j["input"].is_string()) {
        error = path + ": a proof is an object with a seed, frames and an input script";
        return false;
    }
    proof.seed = j["seed"].get<uint64_t>();
    proof.frames = j["frames"].get<int>();
    proof.input = j["input"].get<std::string>();
    return true;
}

class LevelProofsTest : public testing_support::TestWorld, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(LevelProofsTest, IsWonWithThreeStarsUnderTheShippedParameters) {
    const std::string id = std::to_string(GetParam());
    ModelResLevel* row = StaticResLevel::GetModel(id);
    ASSERT_NE(row, nullptr) << "the level table has no level " << id;
    const std::string path = std::string(SNAKE_SOURCE_ASSETS_DIR) + "/Levels/" + row->res() + ".proof.json";
    Proof proof;
    std::string error;
    ASSERT_TRUE(ReadProof(path, proof, error)) << error;

    TempDir data;
    GameRun r = testing_support::RunSnakegame(
        {"--headless", "--level", id, "--seed", std::to_string(proof.seed), "--input", proof.input,
         "--frames", std::to_string(proof.frames), "--report", "--data-dir", data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << row->res() << ": " << r.err;
    ASSERT_TRUE(r.report.is_object()) << row->res() << ": " << r.out;
    EXPECT_EQ(r.report["level"], id);
    EXPECT_EQ(r.report["state"], "Success") << row->res() << ": " << r.report.dump();
    EXPECT_EQ(r.report["stars"], 3) << row->res() << ": " << r.report.dump();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelProofsTest, testing::Range(1, 51),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
