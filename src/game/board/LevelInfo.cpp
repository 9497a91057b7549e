/*
 * Turns level JSON into a checked LevelInfo and back, and derives coin amounts from the bricks.
 * Load fetches the text and passes it to Parse, which reads the fields in a fixed order and then
 * checks the board as a whole. The first failure stops the chain, and the reader's message becomes
 * the error. The size is read before the lists because it bounds their length, and before the
 * position checks because it sets the limits.
 */
#include "game/board/LevelInfo.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/JsonReader.h"

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {
// Largest board side the game accepts; far beyond any phone layout, small enough to keep every count sane.
constexpr int kMaxSide = 200;
// The most segments a snake may start to grow by.
constexpr int kMaxCharLen = 1000;
// Brick and food numbers fit a cell and keep the sums of a full board (brick life, coins) far inside the int
// range.
constexpr int kMaxNumber = 9999;
// The item type codes (crosshair to big coin).
constexpr int kFirstItemCode = 100001;
constexpr int kLastItemCode = 100013;

// No coordinate limits are given here, as the board's size is not known to this function;
// CheckOnBoard tests them once everything is read.
bool ReadPos(const engine::JsonValue& v, AxisPos& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_object()) return v.Fail("must be an object with xPos and yPos");
    return v["xPos"].Int(out.xPos) && v["yPos"].Int(out.yPos);
}

// The range of an element's value: a brick's number for every entry of the brick list; a food's number or an
// item's type code among the others; any other kind ignores its value.
std::pair<int64_t, int64_t> ParmRange(bool brickList, ResType type) {
    // The brick list decides before the type does: any entry in it must hold 1 to 9999, whatever
    // its kind, because GetBrickLife sums them all.
    if (brickList || type == ResType::Food) return {1, kMaxNumber};
    if (type == ResType::Item) return {kFirstItemCode, kLastItemCode};
    return {INT32_MIN, INT32_MAX};
}

// A list holds at most one entry a cell of the board.
bool ReadElements(const engine::JsonValue& list, bool brickList, size_t cells,
                  std::vector<ElementInfo>& out) {
    size_t n = 0;
    if (!list.Array(n, 0, cells)) return false;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::JsonValue e = list[i];
        ElementInfo info;
        std::string kind;
        if (!e.Object() || !ReadPos(e["pos"], info.pos) || !e["resType"].Text(kind)) return false;
        // The kind has to be known before the value is read, since it picks the range the value
        // must lie in.
        auto type = ResTypeFromName(kind);
        if (!type) return e["resType"].Fail("names no element kind: " + kind);
        info.resType = *type;
        const auto [min, max] = ParmRange(brickList, info.resType);
        if (!e["parm"].Int(info.parm, min, max)) return false;
        out.push_back(info);
    }
    return true;
}

// Everything the level places lies on its board.
bool CheckOnBoard(const LevelInfo& level, const engine::JsonValue& root) {
    // Cells count from 0, so on a 10 x 8 board (9, 7) is the last cell and (10, 0) is already
    // outside.
    auto onBoard = [&](AxisPos p) {
        return p.xPos >= 0 && p.yPos >= 0 && p.xPos < level.width && p.yPos < level.height;
    };
    const std::pair<const char*, AxisPos> cells[] = {{"charPos", level.charPos},
                                                     {"doorPos", level.doorPos},
                                                     {"star01", level.star01},
                                                     {"star02", level.star02},
                                                     {"star03", level.star03}};
    for (const auto& [name, p] : cells)
        if (!onBoard(p))
            return root[name].Fail("lies outside the " + std::to_string(level.width) + " x " +
                                   std::to_string(level.height) + " board");
    // The names are the JSON keys, and ReadElements appends in file order, so index i of the
    // vector is also the entry's index in the file and the error points at the right one.
    for (const char* name : {"bricks", "others"}) {
        const auto& list = std::string(name) == "bricks" ? level.bricks : level.others;
        for (size_t i = 0; i < list.size(); ++i)
            if (!onBoard(list[i].pos)) return root[name][i]["pos"].Fail("lies outside the board");
    }
    return true;
}

// The board holds one brick a cell: a second one could never be hit.
bool CheckOneBrickACell(const LevelInfo& level, const engine::JsonValue& root) {
    std::unordered_map<std::string, size_t> brickAt;
    for (size_t i = 0; i < level.bricks.size(); ++i) {
        // On a taken cell emplace keeps the earlier index: with bricks 2 and 5 on one cell, the
        // error is placed at bricks[5] and names bricks[2].
        auto [it, fresh] = brickAt.emplace(level.bricks[i].pos.GetKey(), i);
        if (!fresh)
            return root["bricks"][i]["pos"].Fail("holds a second brick on the cell of bricks[" +
                                                 std::to_string(it->second) + "]");
    }
    return true;
}
}  // namespace

int LevelInfo::GetBrickLife() const {
    // A parsed level has at most 200 x 200 bricks of 9999 each, a sum of 399960000, which an int
    // holds. Raising either limit calls for this sum to be checked again.
    int life = 0;
    for (const auto& b : bricks)
        life += b.parm;
    return life;
}

int LevelInfo::coinInBrick() const {
    // Each quotient is cut to a whole number before adding: 25 bricks with life 380 give 2 + 3 =
    // 5, while 9 bricks with life 90 give 0 and are raised to 1.
    int v = static_cast<int>(bricks.size()) / 10 + GetBrickLife() / 100;
    return v <= 0 ? 1 : v;
}

int LevelInfo::coinForFever() const {
    // With 25 bricks, a 10 x 10 board and life 380 this is 2 + 10 + 38 = 50.
    return static_cast<int>(bricks.size()) / 10 + (width * height) / 10 + GetBrickLife() / 10;
}

ElementInfo LevelInfo::CreateTarget(ResType tp, int parm, int x, int y) {
    ElementInfo e;
    e.SetInfo(tp, parm);
    e.SetPos(x, y);
    return e;
}

std::optional<LevelInfo> LevelInfo::Parse(const std::string& text, const std::string& source,
                                          std::string& error) {
    engine::JsonReader reader("level", source);
    LevelInfo level;
    const engine::JsonValue root = reader.root();
    // The order of this chain matters: level.cells() needs width and height already read, and the
    // two checks at the end need both lists filled. As && stops at the first false, later steps do
    // not run on a half-read level.
    const bool read = reader.Parse(text) && root["width"].Int(level.width, 1, kMaxSide) &&
                      root["height"].Int(level.height, 1, kMaxSide) &&
                      ReadPos(root["charPos"], level.charPos) &&
                      root["charLen"].Int(level.charLen, 0, kMaxCharLen) &&
                      ReadPos(root["doorPos"], level.doorPos) && ReadPos(root["star01"], level.star01) &&
                      ReadPos(root["star02"], level.star02) && ReadPos(root["star03"], level.star03) &&
                      ReadElements(root["bricks"], true, level.cells(), level.bricks) &&
                      ReadElements(root["others"], false, level.cells(), level.others) &&
                      CheckOnBoard(level, root) && CheckOneBrickACell(level, root);
    if (!read) {
        error = reader.error();
        return std::nullopt;
    }
    return level;
}

std::shared_ptr<const LevelInfo> LevelInfo::Load(std::string_view assetPath, std::string* error) {
    std::string why;
    std::optional<LevelInfo> level;
    if (auto text = engine::Assets::LoadText(assetPath, &why)) {
        // The resolved file path is used for messages; if it cannot be resolved, the asset path
        // stands in for it.
        auto file = engine::Assets::Resolve(assetPath);
        level = Parse(*text, file ? file->string() : std::string(assetPath), why);
    } else {
        why = "level " + std::string(assetPath) + ": " + why;
    }
    // Both kinds of failure meet here with their reason in `why`, whether the text did not load or
    // did not parse, so a failed load is reported once.
    if (!level) {
        if (error)
            *error = why;
        else
            engine::Log::Error(why);
        return nullptr;
    }
    return std::make_shared<const LevelInfo>(std::move(*level));
}

std::string LevelInfo::ToJsonText() const {
    // The ordered JSON type keeps the fields in the order they are added, so the same level gives
    // the same text each time.
    auto pos = [](AxisPos p) { return nlohmann::ordered_json{{"xPos", p.xPos}, {"yPos", p.yPos}}; };
    auto list = [&](const std::vector<ElementInfo>& items) {
        nlohmann::ordered_json arr = nlohmann::ordered_json::array();
        for (const auto& e : items)
            arr.push_back({{"pos", pos(e.pos)}, {"resType", ToString(e.resType)}, {"parm", e.parm}});
        return arr;
    };
    nlohmann::ordered_json root = {{"width", width},          {"height", height},
                                   {"charPos", pos(charPos)}, {"charLen", charLen},
                                   {"doorPos", pos(doorPos)}, {"star01", pos(star01)},
                                   {"star02", pos(star02)},   {"star03", pos(star03)},
                                   {"bricks", list(bricks)},  {"others", list(others)}};
    return root.dump(2);
}
