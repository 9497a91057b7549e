// Only a build with the window backend has the module to load.
#ifdef SNAKE_HAVE_SDL
#include "app/WindowBackend.h"

#include <dlfcn.h>

namespace {
constexpr const char* kModule = "snakegame-window.so";
using OpenWindow = engine::Backend* (*)(const engine::SdlConfig*, std::string*);
}  // namespace

std::unique_ptr<engine::Backend> OpenWindowBackend(const engine::SdlConfig& config,
                                                   const std::filesystem::path& executableDir,
                                                   std::string& error) {
    // Loaded once and kept to the end of the process: the backend's code lives in it.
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
    auto open = reinterpret_cast<OpenWindow>(dlsym(module, "snake_open_window"));
    if (!open) {
        error = std::string("the window backend ") + kModule + " has no entry snake_open_window";
        return nullptr;
    }
    return std::unique_ptr<engine::Backend>(open(&config, &error));
}

#endif
