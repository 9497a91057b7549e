#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/sdl/SdlBackend.h"

// Opens the window backend from its module beside the executable (snakegame-window.so), which brings SDL and
// the libraries SDL needs: a run without a window never loads them. Null with `error` set when the module
// cannot be loaded or the backend cannot start.
std::unique_ptr<engine::Backend> OpenWindowBackend(const engine::SdlConfig& config,
                                                   const std::filesystem::path& executableDir,
                                                   std::string& error);
