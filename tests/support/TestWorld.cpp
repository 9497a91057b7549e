/*
 * Implements the English variant of the clean test engine and the temporary folders in which tests
 * keep their files. Each TempDir owns one folder from construction to destruction.
 */
#include "support/TestWorld.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "game/data/StaticLanguage.h"

namespace testing_support {

void EnglishTestWorld::SetUp() {
    TestWorld::SetUp();
    StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
}

void EnglishTestWorld::TearDown() {
    StaticLanguage::SetRunOverride(std::nullopt);
    TestWorld::TearDown();
}

TempDir::TempDir() {
    // The process id keeps parallel test programs apart and the counter keeps folders within one
    // program apart: process 4711 gets snake-test-4711-0, then snake-test-4711-1.
    static std::atomic<int> counter{0};
    mPath = std::filesystem::temp_directory_path() /
            ("snake-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by a run that died could otherwise lend its files
    // to this one.
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
}

TempDir::~TempDir() {
    // The error code overload reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
}

void TempDir::Write(const std::string& name, const std::string& text) const {
    std::filesystem::path file = mPath / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::filesystem::path> FilesWith(const std::filesystem::path& folder, const std::string& part) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
    return found;
}

}  // namespace testing_support
