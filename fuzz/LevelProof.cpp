// A level's proof, held to a level file: refused with an error naming the proof, or accepted as a route the
// hint can replay (a seed and a win's frame in range, keys in strictly rising frames up to the win, each a
// direction) for that very file: held to another file, it is refused.

#include "game/board/LevelProof.h"
#include "FuzzSupport.h"

namespace {
// The level file the proofs are held to; the seed corpus holds its digest.
constexpr const char* kLevel = R"({"width":7,"height":9})";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto proof = LevelProof::Parse(InputText(data, size), kLevel, kSource, error);
    if (!proof) {
        Require(StartsWith(error, std::string("proof ") + kSource + ": "),
                "a refused proof names its file: " + error);
        return 0;
    }
    Require(proof->seed <= 2147483647u, "the seed is in range");
    Require(proof->frames >= 1 && proof->frames <= 100000000, "the win's frame is in range");
    int last = 0;
    for (const LevelProof::Turn& t : proof->turns) {
        Require(t.frame > last && t.frame <= proof->frames, "the keys come in rising frames up to the win");
        Require(t.dir == AxisDir::NORTH || t.dir == AxisDir::WEST || t.dir == AxisDir::EAST ||
                    t.dir == AxisDir::SOUTH,
                "each key is a direction");
        last = t.frame;
    }
    std::string other;
    Require(!LevelProof::Parse(InputText(data, size), R"({"width":7,"height":10})", kSource, other),
            "the proof is bound to its level file: another file refuses it");
    return 0;
}
