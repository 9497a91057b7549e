// The saver of the kill test: saves the profile over and over so that a kill at a random moment lands in
// the middle of a save, and checks afterwards that what a next start finds is whole.
//
//   snake_saveloop DIR          saves forever; after each finished save prints "saved K" (K counts the saves)
//   snake_saveloop --check DIR LAST
//                               starts as the game does, then checks that the profile is the one of save
//                               LAST or of the save after it (the old file or the new one), that nothing was
//                               moved aside and that no temporary file is left; exit 0 when all holds
//
// Save K writes a profile in which every member follows from K, so a profile stitched from two saves, or a
// file cut short, shows.

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/player/PlayerData.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Statics.h"

namespace fs = std::filesystem;

namespace {
// A long member makes each write take a while, so more kills land inside one.
constexpr int kPadding = 64 * 1024;

std::string Pad(long k) {
    const std::string unit = std::to_string(k) + ";";
    std::string pad;
    while (pad.size() < kPadding)
        pad += unit;
    return pad;
}

void Shape(PlayerData& profile, long k) {
    profile.Coin(static_cast<int>(k));
    profile.LastBigLevel(static_cast<int>(k % 5 + 1));
    profile.CurLevelName(std::to_string(k % 50 + 1));
    profile.CurCharName("char" + std::to_string(k));
    engine::Preferences::SetString("killtest", Pad(k));
}

int Loop(const fs::path& dir) {
    engine::Preferences::Open(dir);
    PlayerData* profile = PlayerData::instance();
    for (long k = profile->Coin() + 1;; ++k) {
        Shape(*profile, k);
        profile->SaveData();
        if (engine::Preferences::lastSaveError()) return 1;
        std::printf("saved %ld\n", k);
        std::fflush(stdout);
    }
}

int Check(const fs::path& dir, long last) {
    engine::Preferences::Open(dir);
    auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "killtest: after save %ld: %s\n", last, what.c_str());
        return 1;
    };
    if (engine::Log::Count(engine::LogLevel::Error, "Preferences") > 0)
        return fail("the store did not read back: " + engine::Log::Entries().back().message);
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != engine::Preferences::kFileName && name != engine::Preferences::kLockFileName)
            return fail("a file other than the store (and its lock) is left in the folder: " + name);
    }
    PlayerData* profile = PlayerData::instance();
    const long k = profile->Coin();
    // Killed before the very first save finished: there is no store yet, which is whole too.
    if (k == 0 && last == 0 && !fs::exists(dir / engine::Preferences::kFileName)) {
        std::printf("whole 0\n");
        return 0;
    }
    if (k != last && k != last + 1)
        return fail("the profile holds save " + std::to_string(k) + ", neither the old one nor the new one");
    const bool whole = profile->LastBigLevel() == k % 5 + 1 &&
                       profile->CurLevelName() == std::to_string(k % 50 + 1) &&
                       profile->CurCharName() == "char" + std::to_string(k) &&
                       engine::Preferences::GetString("killtest") == Pad(k);
    if (!whole) return fail("the profile of save " + std::to_string(k) + " is not whole");
    std::printf("whole %ld\n", k);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(true);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    if (argc == 2) return Loop(argv[1]);
    if (argc == 4 && std::string(argv[1]) == "--check") {
        char* end = nullptr;
        const long last = std::strtol(argv[3], &end, 10);
        if (end && *end == '\0') return Check(argv[2], last);
    }
    std::fprintf(stderr, "usage: snake_saveloop DIR | snake_saveloop --check DIR LAST\n");
    return 2;
}
