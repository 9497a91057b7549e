/*
 * Passes record texts through to the preference store and holds the two events by which record
 * stores are saved or reset together. Each store subscribes when it is first created, so raising
 * an event reaches only stores already in use. SaveAllData raises its event before flushing, so
 * the write to disk includes what the subscribers have just stored.
 */
#include "game/player/LocalTools.h"

#include "platform/Preferences.h"
#include "platform/Statics.h"

namespace QxTool {

engine::Event<>& LocalTools::eventSaveData() {
    static engine::Event<> event;
    ENGINE_REGISTER_STATIC_RESET([] { event.Clear(); });
    return event;
}

engine::Event<>& LocalTools::eventDelData() {
    static engine::Event<> event;
    ENGINE_REGISTER_STATIC_RESET([] { event.Clear(); });
    return event;
}

void LocalTools::SetString(const std::string& key, const std::string& value) {
    engine::Preferences::SetString(key, value);
}

std::string LocalTools::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::Preferences::GetString(key, defaultValue);
}

bool LocalTools::HasKey(const std::string& key) {
    return engine::Preferences::HasKey(key);
}

bool LocalTools::Flush() {
    return engine::Preferences::Save();
}

void LocalTools::SaveAllData() {
    eventSaveData().Raise();
    Flush();
}

void LocalTools::ResetAllData() {
    eventDelData().Raise();
}

std::string LocalTools::KeepDamaged(const std::string& key, const std::string& text) {
    const std::string base = key + ".damaged";
    std::string target = base;
    // The search stops at a free key or at one already holding this same text, so loading one
    // damaged record repeatedly does not pile up copies.
    for (int n = 2; HasKey(target) && GetString(target) != text; ++n)
        target = base + "." + std::to_string(n);
    SetString(target, text);
    return target;
}

}  // namespace QxTool
