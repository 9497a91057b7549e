#pragma once
// TEMPORARY STUB until the sound branch lands.
#include <string>
#include "platform/Audio.h"
#include "platform/Math.h"
namespace QxTool {
class SoundManager {
public:
    static void PlaySound(const std::string& name, engine::Vec3 = {}, float = 0, float = 0, float = 0) { engine::Audio::Record(name); }
    static void PlayRangeSound(const std::string& name, engine::Vec3 = {}) { engine::Audio::Record(name); }
    static void PlayMusic(const std::string& name, bool) { engine::Audio::Record(name); }
};
}  // namespace QxTool
