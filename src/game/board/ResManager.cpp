/*
 * Turns a JSON picture library into sprites, colours and brick colour schemes, and serves them
 * through static getters. LoadFrom fills the fields with the Read helpers and stops at the first
 * one that is missing or malformed. Getters that need the library ask Lib() on each call and fall
 * back to a null picture, grey, white or zero when it is absent. Part numbers count from 1 and the
 * lists from 0, so getters that index a list by part subtract one.
 */
#include "game/board/ResManager.h"

#include "game/data/GlobalParms.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Sprite.h"

namespace {
ResManager* Lib() {
    return ResManager::templateInstance();
}

// An index past the end gives null, so a library with fewer pictures than parts yields no picture
// instead of a read out of bounds.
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

// Player takes the first character picture and Edge the stone one; the other kinds with a picture
// have a field of their own.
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

// Scans in list order and skips null entries, so of two pictures sharing a name the earlier one is
// returned.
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

// The default case catches every number outside 1 to 4, 0 and negatives included; GetBrickColor
// raises those to 1 before calling.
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

// Part 0 is raised to 1 and draws from brickColorInfo01, while part 6 reaches the default case of
// Schemes and draws from brickColorInfo05.
_ColorAndAdd ResManager::GetBrickColor(int bigNum) {
    ResManager* lib = Lib();
    if (!lib) return {engine::Color::Grey(), 0.05f};
    const auto& schemes = lib->Schemes(bigNum < 1 ? 1 : bigNum);
    if (schemes.empty()) {
        engine::Log::Error("ResManager: part " + std::to_string(bigNum) + " has no brick colour scheme");
        return {engine::Color::Grey(), 0.05f};
    }
    return schemes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(schemes.size())))];
}

// The first count adds nothing: with AddSaturation at 10, count 1 passes 0 to AddSaturationInt and
// count 4 passes 30.
engine::Color ResManager::GetBrickColor(engine::Color col, int count) {
    return ColorTools::AddSaturationInt(col, GlobalParms::GetInt("AddSaturation") * (count - 1));
}

// The base is the first entry of colsBrick, not a part's scheme, or grey when there is none.
engine::Color ResManager::GetBrickColorByEditor(int count) {
    ResManager* lib = Lib();
    return GetBrickColor(lib && !lib->colsBrick.empty() ? lib->colsBrick[0] : engine::Color::Grey(), count);
}

engine::Color ResManager::GetLevelColor(int bigNum) {
    ResManager* lib = Lib();
    // For bigNum 0 this cast wraps to a huge index; the bigNum >= 1 test below rejects it before
    // any access.
    auto i = static_cast<size_t>(bigNum - 1);
    return lib && bigNum >= 1 && i < lib->colsLevels.size() ? lib->colsLevels[i] : engine::Color::White();
}

const engine::Sprite* ResManager::GetLevelBg(int bigNum) {
    ResManager* lib = Lib();
    return lib && bigNum >= 1 ? Pick(lib->sprsBg, static_cast<size_t>(bigNum - 1)) : nullptr;
}

const engine::Sprite* ResManager::GetBigIcon(int bigNum) {
    ResManager* lib = Lib();
    return lib && bigNum >= 1 ? Pick(lib->sprsBigIcon, static_cast<size_t>(bigNum - 1)) : nullptr;
}

int ResManager::GetLevelSAddValue(int bigNum) {
    ResManager* lib = Lib();
    auto i = static_cast<size_t>(bigNum - 1);
    return lib && bigNum >= 1 && i < lib->sAddValue.size() ? lib->sAddValue[i] : 0;
}

namespace {
// A name that Sprites::Get cannot find counts as a failure, so a picture read successfully is not
// null.
bool ReadPicture(const engine::JsonValue& v, const engine::Sprite*& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_string()) return v.Fail("must be a picture name");
    const std::string name = v.node()->get<std::string>();
    out = engine::Sprites::Get(name);
    return out || v.Fail("names no picture: " + name);
}

// Appends as it goes, so a failure partway leaves the earlier pictures in `out`.
bool ReadPictures(const engine::JsonValue& v, std::vector<const engine::Sprite*>& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_array()) return v.Fail("must be an array of picture names");
    size_t n = 0;
    v.Array(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::Sprite* s = nullptr;
        if (!ReadPicture(v[i], s)) return false;
        out.push_back(s);
    }
    return true;
}

bool ReadColor(const engine::JsonValue& v, engine::Color& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_string() || !engine::Color::FromHex(v.node()->get<std::string>(), out))
        return v.Fail("must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return true;
}

bool ReadColors(const engine::JsonValue& v, std::vector<engine::Color>& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_array()) return v.Fail("must be an array of colours");
    size_t n = 0;
    v.Array(n);
    for (size_t i = 0; i < n; ++i) {
        engine::Color c;
        if (!ReadColor(v[i], c)) return false;
        out.push_back(c);
    }
    return true;
}

bool ReadInts(const engine::JsonValue& v, std::vector<int>& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_array()) return v.Fail("must be an array of integers");
    size_t n = 0;
    v.Array(n);
    for (size_t i = 0; i < n; ++i) {
        int x = 0;
        if (!v[i].Int(x)) return false;
        out.push_back(x);
    }
    return true;
}

// An empty array is refused here, unlike in the other lists, so that after a successful LoadFrom
// each part has a scheme to draw.
bool ReadSchemes(const engine::JsonValue& v, std::vector<_ColorAndAdd>& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_array() || v.node()->empty())
        return v.Fail("must be a non-empty array of colour schemes");
    size_t n = 0;
    v.Array(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::JsonValue e = v[i];
        if (!e.node()->is_object()) return e.Fail("must be an object with color and addValueS");
        _ColorAndAdd scheme;
        if (!ReadColor(e["color"], scheme.color) || !e["addValueS"].Float(scheme.addValueS)) return false;
        out.push_back(scheme);
    }
    return true;
}
}  // namespace

// The lists are appended to, not cleared, so this expects a fresh library. On false, the fields
// before the failing one are already filled, so the library should be discarded.
bool ResManager::LoadFrom(const std::string& text, const std::string& source, std::string& error) {
    engine::JsonReader reader("picture library", source);
    const engine::JsonValue root = reader.root();
    // The && chain runs left to right: Parse must succeed before a field of root is looked up, and
    // the first failure skips the rest, so the error concerns that field.
    const bool read =
        reader.Parse(text) && ReadPictures(root["sprsChar"], sprsChar) &&
        ReadPicture(root["sprFood"], sprFood) && ReadPicture(root["sprDoor"], sprDoor) &&
        ReadPicture(root["sprBrick"], sprBrick) && ReadPicture(root["sprStone"], sprStone) &&
        ReadPicture(root["sprItem"], sprItem) && ReadColors(root["colsBrick"], colsBrick) &&
        ReadSchemes(root["brickColorInfo01"], brickColorInfo01) &&
        ReadSchemes(root["brickColorInfo02"], brickColorInfo02) &&
        ReadSchemes(root["brickColorInfo03"], brickColorInfo03) &&
        ReadSchemes(root["brickColorInfo04"], brickColorInfo04) &&
        ReadSchemes(root["brickColorInfo05"], brickColorInfo05) && ReadInts(root["sAddValue"], sAddValue) &&
        ReadColors(root["colsLevels"], colsLevels) && ReadPictures(root["sprsBg"], sprsBg) &&
        ReadPictures(root["sprsBigIcon"], sprsBigIcon) && ReadPictures(root["sprsItems"], sprsItems) &&
        ReadPicture(root["sprItemLevelOn"], sprItemLevelOn) &&
        ReadPicture(root["sprItemLevelOff"], sprItemLevelOff);
    if (!read) error = reader.error();
    return read;
}
