/*
 * Toggles one volume level between zero and its last audible value, and shows the result on an
 * icon. LevelOf takes a fresh snapshot of the chosen level for each press or redraw, so no copy of
 * it is kept between calls. A press changes the level first, then saves, then redraws from the new
 * value.
 */
#include "framework/UISoundSwitch.h"

#include "framework/SoundManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"

namespace QxTool {

namespace {
// The level a switch controls: its current value, its setter, its key and its value on a fresh install.
struct Level {
    float value = 0.0f;
    void (*set)(float) = nullptr;
    const std::string* key = nullptr;
    float fallback = 1.0f;
};

Level LevelOf(const UISoundSwitch& s) {
    switch (s.switchType) {
        case UISoundSwitch::_SwitchType::All:
            return {SoundManager::Volume(), [](float v) { SoundManager::Volume(v); }, &s.Key_Volume, 1.0f};
        case UISoundSwitch::_SwitchType::Sound:
            return {SoundManager::soundVolume(), [](float v) { SoundManager::soundVolume(v); }, &s.Key_Sound,
                    1.0f};
        case UISoundSwitch::_SwitchType::Music:
            return {SoundManager::musicVolume(), [](float v) { SoundManager::musicVolume(v); }, &s.Key_Music,
                    0.5f};
    }
    // A type outside the enumerators has a null setter, which OnSwitch takes as nothing to change
    // and Refresh as off.
    return {};
}
}  // namespace

void UISoundSwitch::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<UISoundSwitch> self(this);
        button->onClick += [self] {
            if (self) self->OnSwitch();
        };
    }
}

void UISoundSwitch::OnEnable() {
    Refresh();
}

void UISoundSwitch::OnSwitch() {
    Level level = LevelOf(*this);
    if (level.set) {
        const float old = level.value;
        // With music at 0.5, a press sets 0 and stores 0.5 under the key; the next press finds 0
        // and reads 0.5 back, or uses the fallback if nothing was stored.
        if (old > 0.0f) {
            level.set(0.0f);
            engine::Preferences::SetFloat(*level.key, old);
        } else {
            level.set(engine::Preferences::GetFloat(*level.key, level.fallback));
        }
    }
    SoundManager::SaveVolume();
    Refresh();
}

void UISoundSwitch::Refresh() {
    engine::Image* icon = imgIcon.get();
    if (!icon) return;
    Level level = LevelOf(*this);
    icon->sprite(level.set && level.value > 0.0f ? sprOn : sprOff);
}

}  // namespace QxTool
