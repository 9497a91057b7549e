#pragma once

#include <string>

// Messages of the game's own that the table of interface texts does not hold, in English and Chinese.
enum class UIMessage {
    // A level whose file is missing or broken; "<level>" stands for the level's part and number ("2-1").
    LevelUnreadable,
    // A save of the profile did not reach the disk.
    SaveFailed,
};

// The message in the current language.
std::string UIMessageText(UIMessage message);
