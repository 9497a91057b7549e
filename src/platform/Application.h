#pragma once

#include <functional>
#include <string>

#include "platform/Event.h"

namespace engine {

// The app around the game: quitting, links, the device language, and lifecycle notices from the system.
class Application {
  public:
    static void Quit();
    static bool isQuitting();
    // Opens the address in the system's browser through the backend; without a backend that can (headless,
    // offscreen) it is only logged.
    static void OpenURL(const std::string& url);
    // The backend's way to open an address (false when it could not); empty for none. Backend set-up, so
    // the reset point leaves it alone.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    // The device language as a locale text ("en_US.UTF-8", "zh_CN"); the app sets it from the system.
    static const std::string& systemLanguage();
    static void systemLanguage(std::string locale);
    // Raised with true when the app leaves the screen (background) and false when it returns.
    static Event<bool>& onPause();
    // Raised once when the app is about to quit.
    static Event<>& onQuit();
};

// The analytics service: custom events by name, recorded and written to the log.
class Analytics {
  public:
    static void CustomEvent(const std::string& name);
    static int Count(const std::string& name);
};

}  // namespace engine
