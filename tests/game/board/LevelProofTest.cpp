/*
 * Checks the proof that belongs to a level: a seed, a frame count and timed direction keys, tied
 * to the exact level text by a digest. Parse is tested on texts that ProofText makes, mostly with
 * one field changed or left out. Of is tested with asset files, first the shipped ones and then
 * files put in their place by overrides. Both refuse a proof whose digest does not match the
 * level's current text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/LevelProof.h"
#include "game/data/StaticResLevel.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

using testing_support::TempDir;

namespace {
// The size alone is enough here, as the tests hash this text and build no board from it.
const std::string kLevel = R"({"width":7,"height":9})";

// A proof's text for kLevel with the fields given (an empty value leaves the field out).
std::string ProofText(const std::string& input, const std::string& frames = "100",
                      const std::string& digest = LevelDigest(kLevel), const std::string& seed = "3") {
    std::string text = "{";
    auto field = [&](const char* name, const std::string& value) {
        if (value.empty()) return;
        // The opening brace is one character, so a comma is added just when a field already stands
        // before; leaving out the seed then still gives valid JSON.
        if (text.size() > 1) text += ",";
        text += "\"" + std::string(name) + "\":" + value;
    };
    field("seed", seed);
    field("frames", frames);
    field("input", "\"" + input + "\"");
    // Emptiness is checked before the quotes go on, since a quoted empty text is two characters
    // long and would be written as a field. The input above is quoted first, so it is present even
    // when empty.
    field("levelDigest", digest.empty() ? std::string() : "\"" + digest + "\"");
    return text + "}";
}
}  // namespace

// Proofs store this digest, so a change to the hash would make the stored ones count as stale.
TEST(LevelProofTest, TheDigestIsFnv1aOfSixtyFourBitsInHex) {
    // The published test values of FNV-1a 64; the level tool computes the same.
    EXPECT_EQ(LevelDigest(""), "cbf29ce484222325");
    EXPECT_EQ(LevelDigest("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(LevelDigest("foobar"), "85944171f73967e8");
}

TEST(LevelProofTest, AProofReadsItsSeedFramesAndKeysInOrder) {
    std::string error;
    // The last key falls on frame 100, equal to the frame count, which is still allowed; 101 is
    // refused in the next test.
    auto proof = LevelProof::Parse(ProofText("1:W 16:A 66:S 100:D"), kLevel, "p.json", error);
    ASSERT_TRUE(proof) << error;
    EXPECT_EQ(proof->seed, 3u);
    EXPECT_EQ(proof->frames, 100);
    ASSERT_EQ(proof->turns.size(), 4u);
    const AxisDir dirs[] = {AxisDir::NORTH, AxisDir::WEST, AxisDir::SOUTH, AxisDir::EAST};
    const int frames[] = {1, 16, 66, 100};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(proof->turns[i].frame, frames[i]);
        EXPECT_EQ(proof->turns[i].dir, dirs[i]);
    }
}

TEST(LevelProofTest, WhatIsNoProofOrNotThisLevelsIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const std::string stale = LevelDigest(R"({"width":7,"height":10})");
    // Frames must rise strictly from key to key, so a second key on frame 10 is out of order just
    // like one on an earlier frame. An empty argument to ProofText drops its field, which is how
    // the missing seed and digest are made.
    const Case cases[] = {
        {"no JSON", "{seed: 1", "the text is not JSON"},
        {"no seed", ProofText("1:W", "100", LevelDigest(kLevel), ""), "\"seed\" is missing"},
        {"a negative seed", ProofText("1:W", "100", LevelDigest(kLevel), "-1"), "\"seed\""},
        {"no frames", ProofText("1:W", "0"), "\"frames\""},
        {"a key of another game", ProofText("1:W 5:X"), "holds \"5:X\", which is no FRAME:W"},
        {"a key without its frame", ProofText("W"), "holds \"W\""},
        {"a frame that is no number", ProofText("1x:W"), "holds \"1x:W\""},
        {"keys out of order", ProofText("20:W 10:A"), "holds \"10:A\" out of order"},
        {"two keys on one frame", ProofText("10:W 10:A"), "holds \"10:A\" out of order"},
        {"a key after the win", ProofText("101:W"), "holds \"101:W\" out of order"},
        {"no digest", ProofText("1:W", "100", ""), "\"levelDigest\" is missing"},
        {"the digest of another version", ProofText("1:W", "100", stale),
         "the level changed since its proof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(LevelProof::Parse(c.text, kLevel, "p.json", error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find("p.json"), std::string::npos) << error;
    }
}

class LevelProofOfTest : public testing_support::TestWorld {};

TEST_F(LevelProofOfTest, EveryShippedLevelHasAProofForItsLevelFile) {
    for (int id = 1; id <= 50; ++id) {
        const ModelResLevel* row = StaticResLevel::GetModel(std::to_string(id));
        ASSERT_NE(row, nullptr);
        EXPECT_NE(LevelProof::Of(*row), nullptr) << row->Res();
    }
    EXPECT_EQ(Errors("has no way to show"), 0);
}

TEST_F(LevelProofOfTest, ALevelWithoutAProofItCanUseSaysSoOnceAndHasNone) {
    TempDir dir;
    dir.Write("level.json", kLevel);
    dir.Write("good.json", ProofText("1:W"));
    // Twenty characters end the text inside the frames value, at {"seed":3,"frames":1, so it is no
    // longer JSON.
    dir.Write("damaged.json", ProofText("1:W").substr(0, 20));
    dir.Write("stale.json", ProofText("1:W", "100", LevelDigest("an older level")));
    struct Case {
        const char* what;
        const char* proofFile;
        bool usable;
    };
    const Case cases[] = {
        {"a proof for this level file", "good.json", true},
        {"no proof file", "missing.json", false},
        {"a damaged proof", "damaged.json", false},
        {"a proof of the level before it changed", "stale.json", false},
    };
    // The engine's reset point drops the tables too: the row is looked up again after each.
    const ModelResLevel* row = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ResetAll();
        row = StaticResLevel::GetModel("3");
        engine::Assets::Override(row->AssetPath(), dir / "level.json");
        engine::Assets::Override(LevelProof::AssetPath(*row), dir / c.proofFile);
        EXPECT_EQ(LevelProof::Of(*row) != nullptr, c.usable);
        // The second call must give the same answer without a second log line, which the count
        // below checks.
        EXPECT_EQ(LevelProof::Of(*row) != nullptr, c.usable) << "asked again";
        EXPECT_EQ(Errors("level 3 (Level1_4) has no way to show"), c.usable ? 0 : 1);
    }
    // The level file changes under the proof (a file given in its place): the proof is held to it afresh.
    engine::ResetAll();
    row = StaticResLevel::GetModel("3");
    engine::Assets::Override(row->AssetPath(), dir / "level.json");
    engine::Assets::Override(LevelProof::AssetPath(*row), dir / "good.json");
    ASSERT_NE(LevelProof::Of(*row), nullptr);
    // The same path now holds another width, so the digest stored in good.json no longer matches,
    // and the earlier success must not be reused.
    dir.Write("level.json", R"({"width":8,"height":9})");
    EXPECT_EQ(LevelProof::Of(*row), nullptr);
}
