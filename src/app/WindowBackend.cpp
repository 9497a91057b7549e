// Only a build with the window backend has the module to load.
#ifdef SNAKE_HAVE_SDL
#include "app/WindowBackend.h"

#include <dlfcn.h>

namespace {
constexpr const char* kModule = "snakegame-window.so";
using OpenWindow = engine::Backend* (*)(const engine::SdlConfig*, std::string*);
using ShowMessage = bool (*)(const std::string*, const std::string*);

// The entry `name` of the module beside the executable, loaded once and kept to the end of the process (the
// backend's code lives in it); null with `error` set when it cannot be had.
void* Entry(const std::filesystem::path& executableDir, const char* name, std::string& error) {
    static void* module = nullptr;
    if (!module) {
        const std::string path = (executableDir / kModule).string();
        module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            error = "cannot load the window backend " + path + ": " + (why ? why : "unknown error");
            return nullptr;
        }
    }
    void* entry = dlsym(module, name);
    if (!entry) error = std::string("the window backend ") + kModule + " has no entry " + name;
    return entry;
}
}  // namespace

std::unique_ptr<engine::Backend> OpenWindowBackend(const engine::SdlConfig& config,
                                                   const std::filesystem::path& executableDir,
                                                   std::string& error) {
    auto open = reinterpret_cast<OpenWindow>(Entry(executableDir, "snake_open_window", error));
    return open ? std::unique_ptr<engine::Backend>(open(&config, &error)) : nullptr;
}

bool ShowWindowMessage(const std::string& title, const std::string& text,
                       const std::filesystem::path& executableDir) {
    std::string error;
    auto show = reinterpret_cast<ShowMessage>(Entry(executableDir, "snake_show_message", error));
    return show && show(&title, &text);
}

#endif
