/*
 * Keeps the player's progress in two forms: the text members of the base record, and lists parsed
 * from four of them (stars, item levels, fever marks, characters). Loading fills the texts first
 * and then parses the lists; saving writes the lists back into the texts before the record is
 * stored and flushed. Between the two, the lists are what the progress methods read and change.
 * During a demonstration both forms are swapped out as one, and saves swap the player's own back
 * in for the moment of writing.
 */
#include "game/player/PlayerData.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <unordered_map>

#include "game/data/StaticResScene.h"
#include "game/data/TextNumber.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

const char* QxTool::EnumInfo<ED_Player>::Name(ED_Player e) {
    switch (e) {
        case ED_Player::CurLevelName:
            return "CurLevelName";
        case ED_Player::LevelStars:
            return "LevelStars";
        case ED_Player::Coin:
            return "Coin";
        case ED_Player::CurCharName:
            return "CurCharName";
        case ED_Player::UnlockChar:
            return "UnlockChar";
        case ED_Player::LastBigLevel:
            return "LastBigLevel";
        case ED_Player::ItemLevels:
            return "ItemLevels";
        case ED_Player::FeverInfo:
            return "FeverInfo";
        case ED_Player::ShowUICtrl:
            return "ShowUICtrl";
        case ED_Player::FirstLevelStarts:
            return "FirstLevelStarts";
    }
    return "";
}

namespace {
constexpr const char* kFirstChar = "snake";
// An item's levels: 1 until first upgraded, 5 at the top (the item tables give values for these five).
constexpr int kFirstItemLevel = 1;
constexpr int kTopItemLevel = 5;

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
// Callers therefore check for an empty text themselves.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// The entries "key:value" of a list member; a broken entry is logged and left out. A key listed again keeps
// its first place and its last value. Linear in the length of the list, however long a damaged one is.
template <class V, class Read>
std::vector<std::pair<std::string, V>> ReadEntries(const std::string& member, Read read) {
    std::vector<std::pair<std::string, V>> entries;
    if (member.empty()) return entries;
    // Maps each key to its index in entries, which stays valid because entries only grows. For
    // example "3:1,5:2,3:4" yields 3:4 and then 5:2.
    std::unordered_map<std::string, size_t> at;
    for (const auto& entry : Split(member, ',')) {
        if (entry.empty()) continue;
        size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            engine::Log::Error("PlayerData: the list entry \"" + entry + "\" has no \":\"; it is left out");
            continue;
        }
        std::string key = entry.substr(0, colon);
        V value = read(entry.substr(colon + 1));
        auto [it, added] = at.try_emplace(key, entries.size());
        if (added)
            entries.emplace_back(std::move(key), value);
        else
            entries[it->second].second = value;
    }
    return entries;
}

int ReadInt(const std::string& text) {
    if (auto n = ParseDecimalInt(text)) return *n;
    engine::Log::Error("Parse error ! " + text);
    return 0;
}

// Case is ignored because SaveData writes "True" and "False". Text that is neither is logged and
// counts as false. The cast to unsigned char is needed because tolower is undefined for negative
// char values.
bool ReadFlag(const std::string& text) {
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower != "false") engine::Log::Error("Parse error ! " + text);
    return false;
}

// Nothing is escaped, so a key must contain neither "," nor ":", or ReadEntries would split it
// differently on the next load.
template <class Entries, class Write>
std::string WriteEntries(const Entries& entries, Write write) {
    std::string out;
    for (const auto& [key, value] : entries) {
        if (!out.empty()) out += ',';
        out += key + ":" + write(value);
    }
    return out;
}

template <class Entries>
auto FindEntry(Entries& entries, const std::string& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
}

// Sums of stored numbers saturate at the int range: a damaged profile still plays.
int SaturatedInt(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

std::string PlayerData::LevelName(int big, int small) {
    return std::to_string(small + 10 * (big - 1));
}

// The default level name is not a number, so CurLevelId yields nothing until a level has been set.
// The default character is both selected and unlocked, which keeps the two members consistent.
std::string PlayerData::GetDefaultValue(ED_Player e) const {
    switch (e) {
        case ED_Player::CurLevelName:
            return "Level1_1";
        case ED_Player::Coin:
            return "0";
        case ED_Player::CurCharName:
            return kFirstChar;
        case ED_Player::UnlockChar:
            return kFirstChar;
        case ED_Player::LastBigLevel:
            return "1";
        case ED_Player::FirstLevelStarts:
            return "0";
        case ED_Player::LevelStars:
        case ED_Player::ItemLevels:
        case ED_Player::FeverInfo:
        case ED_Player::ShowUICtrl:
            return "";
    }
    return "";
}

// With nothing stored, the base load calls the overridden CreateDefaultData, which already parses
// the lists; parsing them again gives the same result. With a stored text, the call here is the
// one that fills them.
void PlayerData::LoadData() {
    LocalString::LoadData();
    ReadStructures();
}

void PlayerData::ExternalLoad(const std::string& jsonText) {
    LocalString::ExternalLoad(jsonText);
    ReadStructures();
}

void PlayerData::CreateDefaultData() {
    // The parsed lists follow, or a reset would be undone by the next save.
    LocalString::CreateDefaultData();
    ReadStructures();
}

void PlayerData::ReadStructures() {
    dictLevelStar = ReadEntries<int>(GetData(ED_Player::LevelStars), ReadInt);
    dictItemLevel = ReadEntries<int>(GetData(ED_Player::ItemLevels), ReadInt);
    // A level outside the item's levels would price an upgrade from a row that is not there (one below the
    // first even paid the player): it is mended to the nearest level there is.
    for (auto& [id, level] : dictItemLevel) {
        const int mended = std::clamp(level, kFirstItemLevel, kTopItemLevel);
        if (mended == level) continue;
        engine::Log::Error("PlayerData: the item " + id + " stands at level " + std::to_string(level) +
                           ", outside " + std::to_string(kFirstItemLevel) + " to " +
                           std::to_string(kTopItemLevel) + "; it is mended to " + std::to_string(mended));
        // Only the parsed list changes here, for example 9 to 5 or 0 to 1; the ItemLevels text
        // follows at the next SaveData.
        level = mended;
    }
    dictFeverInfo = ReadEntries<bool>(GetData(ED_Player::FeverInfo), ReadFlag);
    unlockChars.clear();
    const std::string& chars = GetData(ED_Player::UnlockChar);
    // Splitting an empty text would add a character with an empty name, hence the check.
    if (!chars.empty()) unlockChars = Split(chars, ',');
}

std::string PlayerData::SaveData() {
    // In the sandbox of a demonstration a save writes the player's own profile (kept aside), never the
    // sandbox.
    if (mKept) {
        // Moving mKept out makes the nested SaveData take the normal path below instead of
        // recursing without end. The first swap brings in the player's contents for the write; the
        // second restores the sandbox, and mKept is then set again.
        std::unique_ptr<Contents> kept = std::move(mKept);
        SwapContents(*kept);
        std::string text = SaveData();
        SwapContents(*kept);
        mKept = std::move(kept);
        return text;
    }
    auto decimal = [](int v) { return std::to_string(v); };
    // The four list texts are rebuilt from the parsed lists on every save, so a value put into one
    // of them with SetData alone is overwritten here. This must come before the base SaveData,
    // which builds the record from the texts.
    SetData(ED_Player::LevelStars, WriteEntries(dictLevelStar, decimal));
    SetData(ED_Player::ItemLevels, WriteEntries(dictItemLevel, decimal));
    SetData(ED_Player::FeverInfo,
            WriteEntries(dictFeverInfo, [](bool v) { return std::string(v ? "True" : "False"); }));
    std::string chars;
    for (const auto& name : unlockChars)
        chars += (chars.empty() ? "" : ",") + name;
    SetData(ED_Player::UnlockChar, chars);
    std::string text = LocalString::SaveData();
    QxTool::LocalTools::Flush();
    return text;
}

// The save comes before the event, so listeners hear a balance that has already been stored. In
// the sandbox the event carries the sandbox's balance, while the save writes the player's profile.
void PlayerData::AddCoin(int i) {
    AddInt(ED_Player::Coin, i);
    SaveData();
    eventOnCoin.Raise(Coin());
}

E_BuyResult PlayerData::Buy(int price, const std::function<void()>& grant) {
    if (!HasCoin(price)) return E_BuyResult::NoCoin;
    // The price paid and what it bought reach the disk together, in one write.
    engine::Preferences::Hold hold;
    // This raises eventOnCoin before the grant runs, so a coin listener sees the new balance but
    // not yet the purchase.
    AddCoin(-price);
    grant();
    // The grant may end with a change made only in memory, as BuyChar does when it selects the
    // character after UnlockChar has saved; this save includes it.
    SaveData();
    return E_BuyResult::Bought;
}

E_BuyResult PlayerData::BuyChar(const std::string& name, int price) {
    return Buy(price, [&] {
        UnlockChar(name);
        SetSelectChar(name);
    });
}

E_BuyResult PlayerData::BuyItemLevel(const std::string& id, int price) {
    return Buy(price, [&] { AddItemLevel(id); });
}

void PlayerData::IsShowUICtrl(bool show) {
    SetData(ED_Player::ShowUICtrl, show ? "1" : "0");
    eventOnUICtrl.Raise(show);
}

// A first result adds an entry even with 0 stars, and that entry is what marks the level as
// finished. A result no better than the stored one returns early without saving: with 2 stored, a
// 1 or 2 changes nothing and a 3 replaces it.
void PlayerData::SetLevelStar(const std::string& levelName, int star) {
    auto it = FindEntry(dictLevelStar, levelName);
    if (it == dictLevelStar.end())
        dictLevelStar.emplace_back(levelName, star);
    else if (star > it->second)
        it->second = star;
    else
        return;
    SaveData();
}

// Going through a number gives the id the plain decimal form that LevelName produces, so the list
// lookups match.
std::optional<std::string> PlayerData::CurLevelId() const {
    const std::string& name = CurLevelName();
    if (auto n = ParseDecimalInt(name)) return std::to_string(*n);
    engine::Log::Error("Parse error ! " + name);
    return std::nullopt;
}

void PlayerData::SetCurLevelStar(int star) {
    if (auto id = CurLevelId()) SetLevelStar(*id, star);
}

int PlayerData::GetLevelStar(const std::string& name) const {
    auto it = FindEntry(dictLevelStar, name);
    return it == dictLevelStar.end() ? -1 : it->second;
}

int PlayerData::GetBigLevelStar(int bigLevel) const {
    int64_t sum = 0;
    // Big level 2 covers ids 11 to 20. The 64-bit arithmetic keeps the bounds from overflowing for
    // a large bigLevel, and max turns the -1 of an unfinished level into 0.
    for (int64_t id = 10 * static_cast<int64_t>(bigLevel) - 9; id <= 10 * static_cast<int64_t>(bigLevel);
         ++id)
        sum += std::max(0, GetLevelStar(std::to_string(id)));
    return SaturatedInt(sum);
}

int PlayerData::sumStarCount() const {
    int64_t sum = 0;
    for (const auto& [id, stars] : dictLevelStar)
        sum += stars;
    return SaturatedInt(sum);
}

// The group is asked only for small level 1. For big 2, small 1 that means group "2" is open and
// level 10 has an entry; for big 2, small 5 it is enough that level 14 has one. A group that
// cannot be found counts as closed.
bool PlayerData::IsUnlockSmall(int big, int small) const {
    if (big == 1 && small == 1) return true;
    if (small == 1) {
        const ModelResScene* group = StaticResScene::GetModel(std::to_string(big));
        if (!group || !group->IsUnlock()) return false;
        return GetLevelStar(std::to_string(10 * (big - 1))) >= 0;
    }
    return GetLevelStar(LevelName(big, small - 1)) >= 0;
}

void PlayerData::SetFeverForCurLevel() {
    auto id = CurLevelId();
    if (!id) return;
    auto it = FindEntry(dictFeverInfo, *id);
    if (it == dictFeverInfo.end())
        dictFeverInfo.emplace_back(*id, true);
    else
        it->second = true;
    SaveData();
}

bool PlayerData::HasFeverByCurLevel() const {
    auto id = CurLevelId();
    // Without a readable level id the answer is the same as for a level that has no fever entry.
    if (!id) return true;
    auto it = FindEntry(dictFeverInfo, *id);
    return it == dictFeverInfo.end() || !it->second;
}

bool PlayerData::IsClearLevel(int big, int small) const {
    const std::string id = LevelName(big, small);
    auto it = FindEntry(dictFeverInfo, id);
    return it != dictFeverInfo.end() && it->second;
}

// Goes through SetLevelStar, so levels already at 2 stars or more keep their result. The hold
// spans the whole loop because each changed level saves the profile.
void PlayerData::GMUnlockAllLevels() {
    engine::Preferences::Hold once;
    for (int id = 1; id <= 50; ++id)
        SetLevelStar(std::to_string(id), 2);
}

// The name is appended without a search, so a repeated unlock lists it twice; IsUnlockChar answers
// the same either way. Names must contain no comma, which separates them in the stored text.
void PlayerData::UnlockChar(const std::string& name) {
    unlockChars.push_back(name);
    SaveData();
}

bool PlayerData::IsUnlockChar(const std::string& name) const {
    return std::find(unlockChars.begin(), unlockChars.end(), name) != unlockChars.end();
}

void PlayerData::ResetChar() {
    unlockChars = {kFirstChar};
    // This setter changes memory only, so it has to come before the save.
    CurCharName(kFirstChar);
    SaveData();
}

void PlayerData::AddItemLevel(const std::string& id) {
    auto it = FindEntry(dictItemLevel, id);
    if (it == dictItemLevel.end())
        dictItemLevel.emplace_back(id, kFirstItemLevel + 1);
    else
        it->second = std::min(it->second + 1, kTopItemLevel);
    SaveData();
}

int PlayerData::GetItemLevel(const std::string& id) const {
    auto it = FindEntry(dictItemLevel, id);
    return it == dictItemLevel.end() ? 1 : it->second;
}

// ---- The sandbox of a demonstration ----

void PlayerData::SwapContents(Contents& other) {
    std::swap(dict, other.dict);
    std::swap(dictLevelStar, other.dictLevelStar);
    std::swap(dictItemLevel, other.dictItemLevel);
    std::swap(dictFeverInfo, other.dictFeverInfo);
    std::swap(unlockChars, other.unlockChars);
}

void PlayerData::BeginSandbox() {
    // A second begin must not go on, or the sandbox would be set aside in place of the player's
    // profile.
    if (mKept) return;
    auto kept = std::make_unique<Contents>();
    SwapContents(*kept);
    // Set before the defaults are created, because those raise value events, and a save made by a
    // subscriber must already write the player's profile.
    mKept = std::move(kept);
    CreateDefaultData();
}

void PlayerData::EndSandbox() {
    if (!mKept) return;
    // After the swap mKept holds the sandbox, which the reset discards. The event comes last, so
    // its listeners find the player's contents back and inSandbox() false.
    SwapContents(*mKept);
    mKept.reset();
    eventOnCoin.Raise(Coin());
}
