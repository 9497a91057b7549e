#pragma once

#include <string>

#include "platform/PreferenceStorage.h"

namespace engine {

// The preference store in the browser's local storage under one key: each save replaces the whole text at
// once, so a closed tab keeps the last save. Unreadable text is copied to a key of its own before the store
// starts afresh.
class WebStorage : public PreferenceStorage {
  public:
    explicit WebStorage(std::string key) : mKey(std::move(key)) {}
    std::optional<std::string> Read(std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    std::string MoveAside() override;
    std::string CopyAside() override;
    std::string where() const override { return "the browser's storage \"" + mKey + "\""; }

  private:
    // Copies the stored text to a key of its own that is not taken yet; that key, or "".
    std::string Keep();

    std::string mKey;
};

}  // namespace engine
