#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/EnumTools.h"
#include "game/player/LocalString.h"
#include "platform/Event.h"

// The stored members of the profile, in stored order.
enum class ED_Player {
    CurLevelName,
    LevelStars,
    Coin,
    CurCharName,
    UnlockChar,
    LastBigLevel,
    ItemLevels,
    FeverInfo,
    ShowUICtrl,
    FirstLevelStarts
};

namespace QxTool {
template <>
struct EnumInfo<ED_Player> {
    static constexpr std::array values = {
        ED_Player::CurLevelName, ED_Player::LevelStars,      ED_Player::Coin,       ED_Player::CurCharName,
        ED_Player::UnlockChar,   ED_Player::LastBigLevel,    ED_Player::ItemLevels, ED_Player::FeverInfo,
        ED_Player::ShowUICtrl,   ED_Player::FirstLevelStarts};
    static const char* Name(ED_Player e);
};
}  // namespace QxTool

// What a purchase with coins came to.
enum class E_BuyResult { Bought, NoCoin };

// The player's profile: coins, best stars per level, fever marks, the level being played, the last big level
// viewed, bought characters and the selected one, item upgrade levels, the on-screen control switch and how
// often the first level was started (its steering hint shows on the first few starts).
// SaveData() stores the profile under "PlayerData" and writes the store to disk; the operations that change
// the player's progress (coins, stars, fever marks, characters, item levels) call it themselves, at the
// moment of the change, so that a sudden end of the game loses none of it. The plain setters (Coin(int),
// CurLevelName, CurCharName ...) only change memory.
class PlayerData : public QxTool::LocalString<PlayerData, ED_Player> {
  public:
    // Called after every AddCoin with the new balance.
    engine::Event<int> eventOnCoin;
    // Called after every change of IsShowUICtrl with the new value.
    engine::Event<bool> eventOnUICtrl;

    // The level id of small level `small` of big level `big`: small + 10 x (big - 1), in decimal.
    static std::string LevelName(int big, int small);

    const std::string& CurLevelName() const { return GetData(ED_Player::CurLevelName); }
    void CurLevelName(std::string name) { SetData(ED_Player::CurLevelName, std::move(name)); }

    int Coin() const { return GetInt(ED_Player::Coin); }
    // Sets the balance without an event or a save.
    void Coin(int value) { SetData(ED_Player::Coin, std::to_string(value)); }
    bool HasCoin(int i) const { return Coin() >= i; }
    // Adds `i` (a negative `i` spends) and saves, then raises eventOnCoin with the new balance.
    void AddCoin(int i);
    // The one way to buy with coins, for every shop of the game: when the balance covers `price`, the price
    // is spent (eventOnCoin), the purchase granted and the profile saved, in that order; with too few coins
    // nothing changes. A save that fails keeps the purchase in memory: the store tells its listeners (the
    // player sees the save-failed tip) and the next save that works writes it.
    // A character bought is unlocked and put in use at once.
    E_BuyResult BuyChar(const std::string& name, int price);
    // An item bought goes up one level.
    E_BuyResult BuyItemLevel(const std::string& id, int price);

    const std::string& CurCharName() const { return GetData(ED_Player::CurCharName); }
    void CurCharName(std::string name) { SetData(ED_Player::CurCharName, std::move(name)); }
    void SetSelectChar(const std::string& name) { CurCharName(name); }

    int LastBigLevel() const { return GetInt(ED_Player::LastBigLevel); }
    void LastBigLevel(int n) { SetData(ED_Player::LastBigLevel, std::to_string(n)); }
    void SetLastBigNum(int n) { LastBigLevel(n); }

    bool IsShowUICtrl() const { return GetInt(ED_Player::ShowUICtrl) != 0; }
    void IsShowUICtrl(bool show);

    // Starts of the first level, restarts included; a profile stored before the count existed reads 0.
    int FirstLevelStarts() const { return GetInt(ED_Player::FirstLevelStarts); }
    void CountFirstLevelStart() { AddInt(ED_Player::FirstLevelStarts, 1); }

    // Keeps the best result: a level's entry only rises.
    void SetLevelStar(const std::string& levelName, int star);
    // SetLevelStar for the level being played.
    void SetCurLevelStar(int star);
    // The level's best stars, or -1 when it was never finished.
    int GetLevelStar(const std::string& name) const;
    int GetLevelStar(int big, int small) const { return GetLevelStar(LevelName(big, small)); }
    // The stars of the ten levels of a big level (unfinished ones count 0).
    int GetBigLevelStar(int bigLevel) const;
    int sumStarCount() const;
    // Whether a level may be played: the previous level was finished, and a big level's first level also
    // needs its group open.
    bool IsUnlockSmall(int big, int small) const;

    void SetFeverForCurLevel();
    // True while the current level's fever has not been reached yet.
    bool HasFeverByCurLevel() const;
    // The level's fever was reached (its button shows a medal).
    bool IsClearLevel(int big, int small) const;
    // Debug: every level finished with 2 stars.
    void GMUnlockAllLevels();

    void UnlockChar(const std::string& name);
    bool IsUnlockChar(const std::string& name) const;
    // Only "snake" bought and selected; saved.
    void ResetChar();

    // A new item goes to level 2, then up by one per call to the top level, 5.
    void AddItemLevel(const std::string& id);
    // The item's level, 1 until first upgraded.
    int GetItemLevel(const std::string& id) const;

    std::string GetDefaultValue(ED_Player e) const override;
    using LocalString::LoadData;
    void LoadData() override;
    void ExternalLoad(const std::string& jsonText) override;
    void CreateDefaultData() override;
    // Brings the list members up to date, stores the profile and writes the store to disk; returns the text.
    std::string SaveData() override;

    // ---- The sandbox of a demonstration ----
    // While the hint shows a level's route, the profile in memory is a fresh default one that is never
    // stored, and the player's own waits aside: every save (the app going to the background, a win) writes
    // the player's. Nothing changes on the way in or out but the contents: the same instance, its
    // subscribers kept. Out of the sandbox the coin labels hear the player's balance again (eventOnCoin).
    void BeginSandbox();
    void EndSandbox();
    bool inSandbox() const { return mKept != nullptr; }

  private:
    using Entries = std::vector<std::pair<std::string, int>>;
    using Flags = std::vector<std::pair<std::string, bool>>;

    E_BuyResult Buy(int price, const std::function<void()>& grant);
    // The list members parsed into their maps and list (done after every load).
    void ReadStructures();
    // The level being played as a level id, or nothing (with an error line) before any level started.
    std::optional<std::string> CurLevelId() const;

    Entries dictLevelStar;                 // level id -> best stars, in insertion order
    Entries dictItemLevel;                 // item id -> upgrade level; an item without entry is at level 1
    Flags dictFeverInfo;                   // level id -> fever reached
    std::vector<std::string> unlockChars;  // bought characters, in order of purchase

    // What the sandbox swaps: every member of the profile in memory.
    struct Contents {
        std::map<ED_Player, std::string> dict;
        Entries dictLevelStar;
        Entries dictItemLevel;
        Flags dictFeverInfo;
        std::vector<std::string> unlockChars;
    };
    void SwapContents(Contents& other);
    // The player's profile while a demonstration plays on a sandbox (see BeginSandbox).
    std::unique_ptr<Contents> mKept;
};
