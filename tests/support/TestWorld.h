#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace testing_support {

// Every test starts from a clean engine (no scene objects, no statics) and leaves one behind.
class TestWorld : public ::testing::Test {
  protected:
    void SetUp() override { engine::ResetAll(); }
    void TearDown() override { engine::ResetAll(); }

    engine::Scene& scene() { return engine::Scene::Active(); }
    // Runs n game frames back to back, as a headless run does.
    void Frames(int n) { engine::FrameLoop().Run(n); }
    // One frame with the back key held (Escape, a phone's back button).
    void Back() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Frames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
    }
    static int Errors(const std::string& text) { return engine::Log::Count(engine::LogLevel::Error, text); }
    static int Warnings(const std::string& text) {
        return engine::Log::Count(engine::LogLevel::Warning, text);
    }
    static int Infos(const std::string& text) { return engine::Log::Count(engine::LogLevel::Info, text); }
};

// A clean engine whose texts come in English whatever the machine's language.
class EnglishTestWorld : public TestWorld {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A fresh folder under the system's temporary folder, removed at the end of the scope.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return mPath; }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }
    void Write(const std::string& name, const std::string& text) const;

  private:
    std::filesystem::path mPath;
};

// The files of `folder` whose names contain `part` (a store's set-aside copies, its unfinished writes).
std::vector<std::filesystem::path> FilesWith(const std::filesystem::path& folder, const std::string& part);

}  // namespace testing_support
