/*
 * Keeps the current level, coins and best stars in one shared instance; changes stay in memory,
 * and a coin change raises an event with the new total.
 */
#pragma once
// TEMPORARY STUB until the data branch lands.
#include <algorithm>
#include <map>
#include <string>
#include "platform/Event.h"
class PlayerData {
public:
    static PlayerData* instance() { static PlayerData p; return &p; }
    std::string CurLevelName() const { return mLevel; }
    void CurLevelName(std::string v) { mLevel = std::move(v); }
    int Coin() const { return mCoin; }
    void AddCoin(int i) { mCoin += i; eventOnCoin.Raise(mCoin); }
    // The best result stays: with 2 stored, 1 changes nothing and 3 replaces it.
    void SetCurLevelStar(int s) { stars[mLevel] = std::max(stars[mLevel], s); }
    // -1 means no entry, unlike a stored 0.
    int GetLevelStar(const std::string& n) const { auto it = stars.find(n); return it == stars.end() ? -1 : it->second; }
    std::string SaveData() { return {}; }
    std::string CurCharName() const { return "snake"; }
    bool HasFeverByCurLevel() const { return true; }
    void SetFeverForCurLevel() {}
    int GetItemLevel(const std::string&) const { return 1; }
    engine::Event<int> eventOnCoin;
    std::map<std::string, int> stars;
private:
    std::string mLevel = "Level1_1";
    int mCoin = 0;
};
