/*
 * Serves the game's pictures and colours from one shared library and fills that library from JSON.
 * The static getters ask for the library on each call and fall back to null, grey, white or 0 when
 * it or the wanted entry is absent, so callers need no library to get an answer. LoadFrom reads
 * the fields through LibReader, which checks each value, turns picture names into sprites and
 * reports the first problem with its field.
 */
#include "data/ResManager.h"

#include <nlohmann/json.hpp>

#include "data/GlobalParms.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Sprite.h"

namespace {
// May be null, so each user tests it before reading a field.
ResManager* Lib() {
    return ResManager::templateInstance();
}

// An index past the end gives null, which also covers an empty list.
const engine::Sprite* Pick(const std::vector<const engine::Sprite*>& arr, size_t i) {
    return i < arr.size() ? arr[i] : nullptr;
}
}  // namespace

const engine::Sprite* ResManager::SprFood() {
    return Lib() ? Lib()->sprFood : nullptr;
}
const engine::Sprite* ResManager::SprDoor() {
    return Lib() ? Lib()->sprDoor : nullptr;
}
const engine::Sprite* ResManager::SprBrick() {
    return Lib() ? Lib()->sprBrick : nullptr;
}
const engine::Sprite* ResManager::SprStone() {
    return Lib() ? Lib()->sprStone : nullptr;
}
const engine::Sprite* ResManager::SprItem() {
    return Lib() ? Lib()->sprItem : nullptr;
}

// The player is shown by the first character picture and an edge by the stone; a type without a
// picture gives null.
const engine::Sprite* ResManager::GetSprite(ResType type) {
    switch (type) {
        case ResType::Player:
            return GetCharDef();
        case ResType::Brick:
            return SprBrick();
        case ResType::Food:
            return SprFood();
        case ResType::Door:
            return SprDoor();
        case ResType::Edge:
            return SprStone();
        case ResType::Item:
            return SprItem();
        default:
            return nullptr;
    }
}

// Returns the first sprite with exactly this name, or null; null entries are skipped.
const engine::Sprite* ResManager::GetSprite(const std::vector<const engine::Sprite*>& arr,
                                            const std::string& name) {
    for (const engine::Sprite* s : arr)
        if (s && s->name == name) return s;
    return nullptr;
}

const engine::Sprite* ResManager::GetCharDef() {
    return Lib() ? Pick(Lib()->sprsChar, 0) : nullptr;
}
const engine::Sprite* ResManager::GetChar(const std::string& name) {
    return Lib() ? GetSprite(Lib()->sprsChar, name) : nullptr;
}
const engine::Sprite* ResManager::GetItem(const std::string& name) {
    return Lib() ? GetSprite(Lib()->sprsItems, name) : nullptr;
}

// Parts 1 to 4 have their own schemes and those from 5 up share the fifth. Numbers below 1 would
// land there too, which is why GetBrickColor raises them to 1 first.
const std::vector<_ColorAndAdd>& ResManager::Schemes(int bigNum) const {
    switch (bigNum) {
        case 1:
            return brickColorInfo01;
        case 2:
            return brickColorInfo02;
        case 3:
            return brickColorInfo03;
        case 4:
            return brickColorInfo04;
        default:
            return brickColorInfo05;
    }
}

// Picks one of the part's schemes at random, so two calls for the same part can differ; a caller
// that needs a steady colour has to keep the result.
_ColorAndAdd ResManager::GetBrickColor(int bigNum) {
    ResManager* lib = Lib();
    if (!lib) return {engine::Color::Grey(), 0.05f};
    const auto& schemes = lib->Schemes(bigNum < 1 ? 1 : bigNum);
    // A library that was not filled has no schemes, and there would be nothing to index.
    if (schemes.empty()) {
        engine::Log::Error("ResManager: part " + std::to_string(bigNum) + " has no brick colour scheme");
        return {engine::Color::Grey(), 0.05f};
    }
    return schemes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(schemes.size())))];
}

// The first count keeps the colour as it is and each further one adds a step of saturation: with
// AddSaturation 5, count 4 adds 15.
engine::Color ResManager::GetBrickColor(engine::Color col, int count) {
    return ColorTools::AddSaturationInt(col, GlobalParms::GetInt("AddSaturation") * (count - 1));
}

// Uses the first brick colour of the library as the base, so the result does not depend on chance.
engine::Color ResManager::GetBrickColorByEditor(int count) {
    ResManager* lib = Lib();
    return GetBrickColor(lib && !lib->colsBrick.empty() ? lib->colsBrick[0] : engine::Color::Grey(), count);
}

// Parts count from 1 and the list from 0: with three colours, part 3 reads entry 2 and part 4
// gives white.
engine::Color ResManager::GetLevelColor(int bigNum) {
    ResManager* lib = Lib();
    // For part 0 this wraps to a huge index; the test for bigNum >= 1 comes before its use.
    auto i = static_cast<size_t>(bigNum - 1);
    return lib && bigNum >= 1 && i < lib->colsLevels.size() ? lib->colsLevels[i] : engine::Color::White();
}

// Follows the indexing of GetLevelColor, with 0 for a part that has no entry.
int ResManager::GetLevelSAddValue(int bigNum) {
    ResManager* lib = Lib();
    auto i = static_cast<size_t>(bigNum - 1);
    return lib && bigNum >= 1 && i < lib->sAddValue.size() ? lib->sAddValue[i] : 0;
}

namespace {
using nlohmann::json;

// Holds references to the caller's source and error, so it must not outlive the LoadFrom call that
// makes it.
struct LibReader {
    const std::string& source;
    std::string& error;

    // Returns false so that each check can report and leave in one statement.
    bool Fail(const std::string& field, const std::string& what) {
        error = "picture library " + source + ": field \"" + field + "\" " + what;
        return false;
    }
    bool Picture(const json& root, const std::string& key, const engine::Sprite*& out) {
        auto it = root.find(key);
        if (it == root.end()) return Fail(key, "is missing");
        return PictureValue(*it, key, out);
    }
    // The name is resolved while loading, so an unknown picture stops the load here instead of
    // showing up later as a null sprite.
    bool PictureValue(const json& v, const std::string& field, const engine::Sprite*& out) {
        if (!v.is_string()) return Fail(field, "must be a picture name");
        out = engine::Sprites::Get(v.get<std::string>());
        if (!out) return Fail(field, "names no picture: " + v.get<std::string>());
        return true;
    }
    bool Pictures(const json& root, const std::string& key, std::vector<const engine::Sprite*>& out) {
        auto it = root.find(key);
        if (it == root.end()) return Fail(key, "is missing");
        if (!it->is_array()) return Fail(key, "must be an array of picture names");
        for (size_t i = 0; i < it->size(); ++i) {
            const engine::Sprite* s = nullptr;
            // The index goes into the field name, so a bad third character is reported as
            // sprsChar[2].
            if (!PictureValue((*it)[i], key + "[" + std::to_string(i) + "]", s)) return false;
            out.push_back(s);
        }
        return true;
    }
    bool ColorValue(const json& v, const std::string& field, engine::Color& out) {
        // The type is tested first because get would throw on a value that is not a text.
        if (!v.is_string() || !engine::Color::FromHex(v.get<std::string>(), out))
            return Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return true;
    }
    bool Colors(const json& root, const std::string& key, std::vector<engine::Color>& out) {
        auto it = root.find(key);
        if (it == root.end()) return Fail(key, "is missing");
        if (!it->is_array()) return Fail(key, "must be an array of colours");
        for (size_t i = 0; i < it->size(); ++i) {
            engine::Color c;
            if (!ColorValue((*it)[i], key + "[" + std::to_string(i) + "]", c)) return false;
            out.push_back(c);
        }
        return true;
    }
    bool Ints(const json& root, const std::string& key, std::vector<int>& out) {
        auto it = root.find(key);
        if (it == root.end()) return Fail(key, "is missing");
        if (!it->is_array()) return Fail(key, "must be an array of integers");
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number_integer())
                return Fail(key + "[" + std::to_string(i) + "]", "must be an integer");
            out.push_back((*it)[i].get<int>());
        }
        return true;
    }
    bool Schemes(const json& root, const std::string& key, std::vector<_ColorAndAdd>& out) {
        auto it = root.find(key);
        if (it == root.end()) return Fail(key, "is missing");
        // An empty list is refused here, unlike in the other lists, because GetBrickColor must
        // have a scheme to pick.
        if (!it->is_array() || it->empty()) return Fail(key, "must be a non-empty array of colour schemes");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            std::string f = key + "[" + std::to_string(i) + "]";
            if (!e.is_object()) return Fail(f, "must be an object with color and addValueS");
            _ColorAndAdd scheme;
            auto c = e.find("color");
            if (c == e.end()) return Fail(f + ".color", "is missing");
            if (!ColorValue(*c, f + ".color", scheme.color)) return false;
            auto a = e.find("addValueS");
            if (a == e.end()) return Fail(f + ".addValueS", "is missing");
            if (!a->is_number()) return Fail(f + ".addValueS", "must be a number");
            scheme.addValueS = a->get<float>();
            // Added only when both colour and saturation were read, so the list holds no half-read
            // scheme.
            out.push_back(scheme);
        }
        return true;
    }
};
}  // namespace

// Fills this library from JSON text; all fields are required. The chain stops at the first bad
// one, and the fields read before it keep their new values, so a library that returned false is
// only partly filled. The lists are appended to, not replaced, so they must be empty at the start.
bool ResManager::LoadFrom(const std::string& text, const std::string& source, std::string& error) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "picture library " + source + ": the text is not a JSON object";
        return false;
    }
    LibReader r{source, error};
    return r.Pictures(root, "sprsChar", sprsChar) && r.Picture(root, "sprFood", sprFood) &&
           r.Picture(root, "sprDoor", sprDoor) && r.Picture(root, "sprBrick", sprBrick) &&
           r.Picture(root, "sprStone", sprStone) && r.Picture(root, "sprItem", sprItem) &&
           r.Colors(root, "colsBrick", colsBrick) && r.Schemes(root, "brickColorInfo01", brickColorInfo01) &&
           r.Schemes(root, "brickColorInfo02", brickColorInfo02) &&
           r.Schemes(root, "brickColorInfo03", brickColorInfo03) &&
           r.Schemes(root, "brickColorInfo04", brickColorInfo04) &&
           r.Schemes(root, "brickColorInfo05", brickColorInfo05) && r.Ints(root, "sAddValue", sAddValue) &&
           r.Colors(root, "colsLevels", colsLevels) && r.Pictures(root, "sprsBg", sprsBg) &&
           r.Pictures(root, "sprsBigIcon", sprsBigIcon) && r.Pictures(root, "sprsItems", sprsItems) &&
           r.Picture(root, "sprItemLevelOn", sprItemLevelOn) &&
           r.Picture(root, "sprItemLevelOff", sprItemLevelOff);
}
