#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/AxisDir.h"

class ModelResLevel;

// A level's proof: the seed and the keys of a three-star win, found by the level tool's solver and stored
// beside the level as "NAME.proof.json" ({"seed", "frames", "input", "levelDigest"}). Replayed from a fresh
// start of the level with that seed (as `snakegame --level N --seed S --input ...` plays it), the keys win
// with three stars on game frame `frames`. The digest names the level file the proof was found for: a level
// changed since then has no proof.
struct LevelProof {
    // A key of the route: pressed before game frame `frame` (counted from 1 at the level's start).
    struct Turn {
        int frame = 0;
        AxisDir dir = AxisDir::NONE;
    };

    uint64_t seed = 0;
    int frames = 0;
    // In frame order, one a frame at most.
    std::vector<Turn> turns;

    // The proof's asset beside the level asset "Levels/NAME": "Levels/NAME.proof.json".
    static std::string AssetPath(const ModelResLevel& row);
    // Reads a proof's text and holds it to `levelText`, the level file the game plays; `source` names the
    // proof in errors. Nothing, with `error`, when the text is no proof (not JSON, a field missing or out of
    // range, a token of its input that is no "FRAME:W|A|S|D" in rising frames up to `frames`) or its digest
    // is not the level file's.
    static std::optional<LevelProof> Parse(const std::string& text, std::string_view levelText,
                                           const std::string& source, std::string& error);
    // The proof of the level of `row`, read and checked against the level asset the game loads (a level file
    // given on the command line included): once per run and version of the level file, so that a level
    // without a usable proof says so in one error line. Null for such a level.
    static const LevelProof* Of(const ModelResLevel& row);
};

// The digest of a level file that its proof holds: FNV-1a of 64 bits over the file's bytes, as 16 lowercase
// hexadecimal digits. It tells one version of a file from another, nothing more.
std::string LevelDigest(std::string_view bytes);
