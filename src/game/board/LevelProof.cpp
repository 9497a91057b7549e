/*
 * Reads stored proofs and accepts one only for the exact level file it was found for.
 * LevelProof::Of loads the level text, looks in a cache keyed by proof path and level digest, and
 * on a miss loads the proof and hands both texts to Parse. Parse reads the fields first and
 * compares the digests last. A failed proof is cached as null, so later calls return null without
 * another error line.
 */
#include "game/board/LevelProof.h"

#include <charconv>
#include <map>
#include <memory>
#include <sstream>

#include "game/data/StaticResLevel.h"
#include "platform/Assets.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {
// The last frame a proof may name: as far as a scripted run's input goes.
constexpr int kMaxFrame = 100000000;

std::optional<AxisDir> KeyDir(std::string_view key) {
    if (key == "W") return AxisDir::NORTH;
    if (key == "A") return AxisDir::WEST;
    if (key == "D") return AxisDir::EAST;
    if (key == "S") return AxisDir::SOUTH;
    return std::nullopt;
}

// The keys of a proof's input, "FRAME:KEY" separated by blanks.
bool ReadTurns(const engine::JsonValue& input, int frames, std::vector<LevelProof::Turn>& out) {
    std::string text;
    if (!input.Text(text)) return false;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        const size_t colon = token.find(':');
        LevelProof::Turn turn;
        // The number must end exactly at the colon: "12:A" gives frame 12 and WEST, while "12x:A"
        // stops at the x and ":A" has no number, so both fail.
        const char* end = token.data() + (colon == std::string::npos ? token.size() : colon);
        auto [p, ec] = std::from_chars(token.data(), end, turn.frame);
        const std::optional<AxisDir> dir =
            colon == std::string::npos ? std::nullopt : KeyDir(std::string_view(token).substr(colon + 1));
        if (ec != std::errc() || p != end || !dir)
            return input.Fail("holds \"" + token + "\", which is no FRAME:W, FRAME:A, FRAME:S or FRAME:D");
        // Starting from 0 makes 1 the lowest first frame. An equal frame is refused too, which
        // keeps the turns at one a frame.
        const int after = out.empty() ? 0 : out.back().frame;
        if (turn.frame <= after || turn.frame > frames)
            return input.Fail("holds \"" + token + "\" out of order: its frames rise from 1 to the win's " +
                              std::to_string(frames));
        turn.dir = *dir;
        out.push_back(turn);
    }
    return true;
}

using Found = std::map<std::string, std::unique_ptr<const LevelProof>>;
Found& Cache() {
    static Found found;
    // The reset destroys the cached proofs, so pointers handed out by LevelProof::Of must not be
    // kept across it.
    ENGINE_REGISTER_STATIC_RESET([] { Cache().clear(); });
    return found;
}
}  // namespace

std::string LevelDigest(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ULL;
    // Reading the bytes as unsigned keeps values above 127 from being sign-extended, which would
    // change the digest. The product wraps at 64 bits, as the hash expects.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    static const char* kHex = "0123456789abcdef";
    std::string out(16, '0');
    // The digits are filled from the right, four bits at a time, so small values keep their
    // leading zeros and the length stays 16.
    for (int i = 15; i >= 0; --i, h >>= 4u)
        out[static_cast<size_t>(i)] = kHex[h & 15u];
    return out;
}

std::string LevelProof::AssetPath(const ModelResLevel& row) {
    return row.AssetPath() + ".proof.json";
}

std::optional<LevelProof> LevelProof::Parse(const std::string& text, std::string_view levelText,
                                            const std::string& source, std::string& error) {
    engine::JsonReader reader("proof", source);
    LevelProof proof;
    int seed = 0;
    std::string digest;
    bool ok = reader.Parse(text);
    engine::JsonValue root = reader.root();
    // The frame count is read before the input because ReadTurns needs it as the upper limit for
    // each key's frame.
    ok = ok && root["seed"].Int(seed, 0) && root["frames"].Int(proof.frames, 1, kMaxFrame) &&
         ReadTurns(root["input"], proof.frames, proof.turns) && root["levelDigest"].Text(digest);
    if (ok && digest != LevelDigest(levelText))
        ok = root["levelDigest"].Fail("is " + digest + ", the digest of another version of the level file (" +
                                      LevelDigest(levelText) + " now): the level changed since its proof");
    if (!ok) {
        error = reader.error();
        return std::nullopt;
    }
    // The seed was read with a minimum of 0, so the cast cannot turn a negative number into a huge
    // one.
    proof.seed = static_cast<uint64_t>(seed);
    return proof;
}

const LevelProof* LevelProof::Of(const ModelResLevel& row) {
    Found& cache = Cache();
    const std::string path = AssetPath(row);
    std::string error;
    const auto level = engine::Assets::LoadText(row.AssetPath(), &error);
    // Kept by the level file's version: a file given in its place is held to the proof afresh.
    const std::string key = path + "#" + (level ? LevelDigest(*level) : std::string());
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    std::optional<LevelProof> proof;
    // Without the level text the proof is not tried, so `error` still holds the reason the level
    // did not load.
    const auto text = level ? engine::Assets::LoadText(path, &error) : std::nullopt;
    if (text) {
        const auto file = engine::Assets::Resolve(path);
        proof = Parse(*text, *level, file ? file->string() : path, error);
    }
    if (!proof)
        engine::Log::Error("level " + row.templateID() + " (" + row.Res() + ") has no way to show: " + error);
    // This creates the entry even when there is no proof; the null it then holds is what stops a
    // repeated attempt for the same level version.
    auto& slot = cache[key];
    if (proof) slot = std::make_unique<const LevelProof>(std::move(*proof));
    return slot.get();
}
