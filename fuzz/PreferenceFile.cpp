// The preference file as it lies on the disk: a file the store cannot read is moved aside unchanged and the
// store starts empty; any other file loads, and what the store then saves reads back the same. A file whose
// single values were refused is first kept aside unchanged.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path f = base / ("snake-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// The files beside the store whose names hold `part`.
std::vector<fs::path> Aside(const std::string& part) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(Folder()))
        if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
    return found;
}

int PrefErrors(const std::string& text) {
    return engine::Log::Count(engine::LogLevel::Error, text);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetAll();
    const fs::path folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    const std::string input = InputText(data, size);
    const fs::path file = folder / Preferences::kFileName;
    std::ofstream(file, std::ios::binary) << input;

    Preferences::Open(folder);
    if (PrefErrors("is unreadable") > 0) {
        Require(!fs::exists(file), "an unreadable file is moved out of the way");
        const auto kept = Aside(".corrupt-");
        Require(kept.size() == 1 && engine::ReadFileText(kept[0]) == input, "it is kept unchanged");
        return 0;
    }
    if (PrefErrors("is dropped") > 0) {
        const auto kept = Aside(".corrupt-");
        Require(kept.size() == 1 && engine::ReadFileText(kept[0]) == input,
                "a file with refused values is kept unchanged beside the store");
    }
    Require(Preferences::Save(), "the store saves");
    const auto saved = engine::ReadFileText(file);

    engine::ResetAll();
    Preferences::Open(folder);
    Require(PrefErrors("Preferences") == 0, "the store reads its own file without an error");
    Require(engine::Log::Count(engine::LogLevel::Warning, "Preferences") == 0,
            "the store reads its own file without a warning");
    Require(Preferences::Save(), "the store saves again");
    Require(engine::ReadFileText(file) == saved, "a saved file reads back the same");
    return 0;
}
