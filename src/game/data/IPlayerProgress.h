#pragma once

#include <string>

// What the game's tables and character records tell about the player: the characters bought, the character in
// use, an item's upgrade level, the star total. The profile (the player folder) implements it and links its
// port (QxTool::Port<IPlayerProgress>); the profile is created on first use.
class IPlayerProgress {
  public:
    virtual ~IPlayerProgress() = default;
    virtual bool IsUnlockChar(const std::string& name) const = 0;
    virtual const std::string& CurCharName() const = 0;
    virtual int GetItemLevel(const std::string& id) const = 0;
    virtual int sumStarCount() const = 0;
};
