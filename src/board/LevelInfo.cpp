/*
 * Turns level JSON into a checked LevelInfo and back into text, and derives coin amounts from the
 * bricks. Load reads the asset and hands its text to Parse, which reads the fields through Reader,
 * then checks sizes, cells and duplicate bricks in that order. The first failure ends the parse
 * with one message naming the source and mostly the field, so a caller gets a whole level or none.
 */
#include "board/LevelInfo.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {
using nlohmann::json;

// Largest board side the game accepts; far beyond any phone layout, small enough to keep every count sane.
constexpr int kMaxSide = 200;

// Holds references to the caller's source and error strings, so it must not outlive them. The
// methods return false on failure, which lets Parse chain them with || and stop before a later
// field overwrites the message.
struct Reader {
    const std::string& source;
    std::string& error;

    bool Fail(const std::string& field, const std::string& what) {
        error = "level " + source + ": field \"" + field + "\" " + what;
        return false;
    }

    // The path is the prefix of the field name in messages: "bricks[3].pos." and "xPos" give
    // "bricks[3].pos.xPos". A number written as 3.0 is refused, because the parser stores it as
    // floating point.
    bool Int(const json& obj, const char* key, const std::string& path, int& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return Fail(path + key, "is missing");
        if (!it->is_number_integer()) return Fail(path + key, "must be an integer");
        // Read as 64 bits before narrowing, so 3000000000 is reported as out of range instead of
        // wrapping to a negative int.
        auto v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return Fail(path + key, "is out of range");
        out = static_cast<int>(v);
        return true;
    }

    bool Pos(const json& obj, const char* key, const std::string& path, AxisPos& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return Fail(path + key, "is missing");
        if (!it->is_object()) return Fail(path + key, "must be an object with xPos and yPos");
        std::string sub = path + key + ".";
        return Int(*it, "xPos", sub, out.xPos) && Int(*it, "yPos", sub, out.yPos);
    }

    // Appends in file order, so an index in the vector is also the index in the JSON array; Parse
    // relies on this when it names a bad entry later. On failure the entries read so far stay in
    // out, and Parse then drops the whole level.
    bool Elements(const json& obj, const char* key, std::vector<ElementInfo>& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return Fail(key, "is missing");
        if (!it->is_array()) return Fail(key, "must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            std::string path = std::string(key) + "[" + std::to_string(i) + "].";
            // The path ends in a dot for the fields below it; the dot is cut off when the entry
            // itself is at fault.
            if (!e.is_object()) return Fail(path.substr(0, path.size() - 1), "must be an object");
            ElementInfo info;
            if (!Pos(e, "pos", path, info.pos)) return false;
            auto rt = e.find("resType");
            if (rt == e.end()) return Fail(path + "resType", "is missing");
            if (!rt->is_string()) return Fail(path + "resType", "must be a text");
            auto type = ResTypeFromName(rt->get<std::string>());
            if (!type) return Fail(path + "resType", "names no element kind: " + rt->get<std::string>());
            info.resType = *type;
            if (!Int(e, "parm", path, info.parm)) return false;
            out.push_back(info);
        }
        return true;
    }
};
}  // namespace

// A brick's parm counts as its life here.
int LevelInfo::GetBrickLife() const {
    int life = 0;
    for (const auto& b : bricks)
        life += b.parm;
    return life;
}

int LevelInfo::coinInBrick() const {
    // Each quotient is rounded down on its own before adding: 35 bricks with a total life of 250
    // give 3 + 2 = 5. A small level, such as 8 bricks with life 40, gives 0 and is raised to 1.
    int v = static_cast<int>(bricks.size()) / 10 + GetBrickLife() / 100;
    return v <= 0 ? 1 : v;
}

int LevelInfo::coinForFever() const {
    // Same rounding term by term: 35 bricks on a 10 x 12 board with a total life of 250 give 3 +
    // 12 + 25 = 40. There is no minimum here, so a tiny level can give 0.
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
    // With exceptions switched off, bad text comes back as a discarded value, which has to be
    // tested before root is used.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "level " + source + ": the text is not JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "level " + source + ": the text is not a JSON object";
        return std::nullopt;
    }
    Reader r{source, error};
    LevelInfo level;
    if (!r.Int(root, "width", "", level.width) || !r.Int(root, "height", "", level.height))
        return std::nullopt;
    // The sides are checked before the cells, since onBoard compares against them. The limit also
    // keeps width * height at 40000 or less, which fits an int.
    if (level.width < 1 || level.width > kMaxSide) {
        r.Fail("width", "must lie from 1 to " + std::to_string(kMaxSide));
        return std::nullopt;
    }
    if (level.height < 1 || level.height > kMaxSide) {
        r.Fail("height", "must lie from 1 to " + std::to_string(kMaxSide));
        return std::nullopt;
    }
    if (!r.Pos(root, "charPos", "", level.charPos) || !r.Int(root, "charLen", "", level.charLen) ||
        !r.Pos(root, "doorPos", "", level.doorPos) || !r.Pos(root, "star01", "", level.star01) ||
        !r.Pos(root, "star02", "", level.star02) || !r.Pos(root, "star03", "", level.star03) ||
        !r.Elements(root, "bricks", level.bricks) || !r.Elements(root, "others", level.others))
        return std::nullopt;
    if (level.charLen < 0) {
        r.Fail("charLen", "must not be negative");
        return std::nullopt;
    }
    // Cells count from 0, so on a board 10 wide xPos may run from 0 to 9.
    auto onBoard = [&](AxisPos p) {
        return p.xPos >= 0 && p.yPos >= 0 && p.xPos < level.width && p.yPos < level.height;
    };
    const std::pair<const char*, AxisPos> cells[] = {{"charPos", level.charPos},
                                                     {"doorPos", level.doorPos},
                                                     {"star01", level.star01},
                                                     {"star02", level.star02},
                                                     {"star03", level.star03}};
    for (const auto& [name, p] : cells) {
        if (!onBoard(p)) {
            r.Fail(name, "lies outside the " + std::to_string(level.width) + " x " +
                             std::to_string(level.height) + " board");
            return std::nullopt;
        }
    }
    // Walks both lists by address, so that the address can also tell which name belongs in the
    // message.
    for (auto* list : {&level.bricks, &level.others}) {
        for (size_t i = 0; i < list->size(); ++i) {
            if (!onBoard((*list)[i].pos)) {
                r.Fail(std::string(list == &level.bricks ? "bricks" : "others") + "[" + std::to_string(i) +
                           "].pos",
                       "lies outside the board");
                return std::nullopt;
            }
        }
    }
    // The board holds one brick a cell: a second one could never be hit.
    std::unordered_map<std::string, size_t> brickAt;
    for (size_t i = 0; i < level.bricks.size(); ++i) {
        // emplace keeps the earlier entry when the key exists, so it->second is the index of the
        // first brick on that cell.
        auto [it, fresh] = brickAt.emplace(level.bricks[i].pos.GetKey(), i);
        if (!fresh) {
            r.Fail("bricks[" + std::to_string(i) + "].pos",
                   "holds a second brick on the cell of bricks[" + std::to_string(it->second) + "]");
            return std::nullopt;
        }
    }
    return level;
}

// Returns null on failure, after logging the reason; error may be null and is left alone on
// success. The result is shared and const, so several holders can keep one level without copying
// it.
std::shared_ptr<const LevelInfo> LevelInfo::Load(std::string_view assetPath, std::string* error) {
    std::string why;
    std::optional<LevelInfo> level;
    if (auto text = engine::Assets::LoadText(assetPath, &why)) {
        auto file = engine::Assets::Resolve(assetPath);
        level = Parse(*text, file ? file->string() : std::string(assetPath), why);
    } else {
        // LoadText gives only the bare reason, while messages from Parse already start with the
        // level's name, so the prefix is added on this branch alone.
        why = "level " + std::string(assetPath) + ": " + why;
    }
    if (!level) {
        engine::Log::Error(why);
        if (error) *error = why;
        return nullptr;
    }
    return std::make_shared<const LevelInfo>(std::move(*level));
}

// Writes the field names that Parse reads. ordered_json keeps the fields in the order given here,
// where plain json would sort them by name.
std::string LevelInfo::ToJsonText() const {
    auto pos = [](AxisPos p) { return nlohmann::ordered_json{{"xPos", p.xPos}, {"yPos", p.yPos}}; };
    auto list = [&](const std::vector<ElementInfo>& items) {
        // Made an array explicitly, so an empty list is written as [] and not as null, which
        // Elements would refuse.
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
