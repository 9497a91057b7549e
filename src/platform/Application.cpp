/*
 * Keeps the app's process-wide state in function-local statics, built on first use and reached
 * through static methods. Quit only sets a flag for isQuitting to report; it does not raise onQuit
 * itself. Analytics counts live in the same state, so one reset clears them together with the flag
 * and the event listeners.
 */
#include "platform/Application.h"

#include <map>

#include "platform/Log.h"
#include "platform/Statics.h"

namespace engine {

namespace {
struct AppState {
    bool quitting = false;
    std::string language;
    Event<bool> onPause;
    Event<> onQuit;
    std::map<std::string, int> analytics;
};
AppState& State() {
    static AppState state;
    ENGINE_REGISTER_STATIC_RESET([] {
        // The language is not reset here, so it keeps the last value given to systemLanguage.
        AppState& s = State();
        s.quitting = false;
        s.onPause.Clear();
        s.onQuit.Clear();
        s.analytics.clear();
    });
    return state;
}

std::function<bool(const std::string&)>& UrlOpener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}
}  // namespace

void Application::Quit() {
    State().quitting = true;
}
bool Application::isQuitting() {
    return State().quitting;
}
void Application::OpenURL(const std::string& url) {
    Log::Info("open url " + url);
    if (url.empty() || !UrlOpener()) return;
    if (!UrlOpener()(url)) Log::Warning("could not open url " + url);
}
void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    UrlOpener() = std::move(opener);
}
const std::string& Application::systemLanguage() {
    return State().language;
}
void Application::systemLanguage(std::string locale) {
    State().language = std::move(locale);
}
Event<bool>& Application::onPause() {
    return State().onPause;
}
Event<>& Application::onQuit() {
    return State().onQuit;
}

void Analytics::CustomEvent(const std::string& name) {
    // A new name starts at 0, so its first event counts 1.
    ++State().analytics[name];
    Log::Info("analytics event " + name);
}

int Analytics::Count(const std::string& name) {
    // Looks up with find, so asking about an unknown name adds no entry.
    auto it = State().analytics.find(name);
    return it == State().analytics.end() ? 0 : it->second;
}

}  // namespace engine
