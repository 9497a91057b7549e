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
// A message in a window of its own, through the same module (engine::ShowMessageWindow); false when it could
// not be shown.
bool ShowWindowMessage(const std::string& title, const std::string& text,
                       const std::filesystem::path& executableDir);
