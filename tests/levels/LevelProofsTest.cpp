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

// A player's profile far from a fresh one: another character (longer, stronger), every item upgraded, every
// level won once with its fever, coins to spend, the direction buttons on. None of it may reach the route.
const nlohmann::json kPlayer = {{"CurLevelName", "1"},
                                {"LevelStars",
                                 [] {
                                     std::string s;
                                     for (int id = 1; id <= 50; ++id)
                                         s += (id > 1 ? "," : "") + std::to_string(id) + ":1";
                                     return s;
                                 }()},
                                {"Coin", "999"},
                                {"CurCharName", "lion"},
                                {"UnlockChar", "snake,lion"},
                                {"LastBigLevel", "3"},
                                {"ItemLevels",
                                 "100001:5,100002:5,100005:5,100007:5,100008:5,100009:5,"
                                 "100010:5,100011:5,100012:5,100013:5"},
                                {"FeverInfo",
                                 [] {
                                     std::string s;
                                     for (int id = 1; id <= 50; ++id)
                                         s += (id > 1 ? "," : "") + std::to_string(id) + ":True";
                                     return s;
                                 }()},
                                {"ShowUICtrl", "1"}};

nlohmann::json StoredProfile(const TempDir& data) {
    std::ifstream in(data / "prefs.json");
    nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    if (prefs.is_discarded() || !prefs.contains("strings")) return nullptr;
    return nlohmann::json::parse(prefs["strings"].value("PlayerData", std::string()), nullptr, false);
}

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

// The hint plays the same proof as its route, in a scene built afresh after the player has played a while
// on a profile of their own: it ends as the proof does, at the door on the proof's frame with three stars,
// and the stored profile keeps none of it.
TEST_P(LevelProofsTest, TheHintsRouteEndsAsTheProofOnTheSameFrameAndLeavesTheProfileAlone) {
    const std::string id = std::to_string(GetParam());
    ModelResLevel* row = StaticResLevel::GetModel(id);
    ASSERT_NE(row, nullptr);
    Proof proof;
    std::string error;
    ASSERT_TRUE(ReadProof(std::string(SNAKE_SOURCE_ASSETS_DIR) + "/Levels/" + row->res() + ".proof.json",
                          proof, error))
        << error;

    TempDir data;
    data.Write("prefs.json", nlohmann::json{{"strings", {{"PlayerData", kPlayer.dump()}}}}.dump());
    // A few moves of the player's, the pause panel's hint, the video to its end and closed: the route starts
    // on the frame after the close.
    const std::string script = "3:D 12:W 20:A 30:TAP:BtnPause 90:TAP:BtnHint 420:TAP:AdVideoClose";
    GameRun r = testing_support::RunSnakegame({"--headless", "--level", id, "--seed", "99", "--input", script,
                                               "--frames", std::to_string(430 + proof.frames), "--report",
                                               "--data-dir", data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << row->res() << ": " << r.err;
    ASSERT_TRUE(r.report.is_object()) << row->res() << ": " << r.out;
    EXPECT_EQ(r.report["panel"], "HintPanel") << row->res();
    EXPECT_EQ(r.report["state"], "Success") << row->res() << ": " << r.report.dump();
    EXPECT_EQ(r.report["stars"], 3) << row->res();
    EXPECT_EQ(r.report["hintStars"], 3) << row->res();
    EXPECT_EQ(r.report["hintFrames"], proof.frames)
        << row->res() << ": the route took another number of frames";

    nlohmann::json stored = StoredProfile(data);
    ASSERT_TRUE(stored.is_object()) << row->res();
    nlohmann::json expected = kPlayer;
    expected["CurLevelName"] = id;  // the player's own start of the level
    // The first level counts the player's start for its steering hint, not the route's.
    expected["FirstLevelStarts"] = id == "1" ? "1" : "0";
    EXPECT_EQ(stored, expected) << row->res() << ": the route reached the stored profile";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelProofsTest, testing::Range(1, 51),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
