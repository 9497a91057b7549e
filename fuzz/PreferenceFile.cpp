// The preference file as it lies on the disk: a file the store cannot read is moved aside unchanged and the
// store starts empty; any other file loads, and what the store then saves reads back the same. A file whose
// single values were refused (or mended) is first kept aside unchanged, and one with none keeps the sections
// the store does not know as they were. The store's lines are told apart by what they start with, which no
// key of the file can change.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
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

// Error lines of the store that start with `start`.
int PrefErrors(const std::string& start) {
    int n = 0;
    for (const auto& line : engine::Log::Entries())
        n += line.level == engine::LogLevel::Error && StartsWith(line.message, start);
    return n;
}

// The input's sections other than the store's own, when it is a JSON object the library reads as it is.
nlohmann::ordered_json OtherSections(const std::string& input) {
    nlohmann::ordered_json others = nlohmann::ordered_json::object();
    if (engine::JsonDepth(input) > engine::kMaxJsonDepth) return others;
    const auto root = nlohmann::ordered_json::parse(input, nullptr, false);
    if (!root.is_object()) return others;
    for (const auto& [name, section] : root.items())
        if (name != "strings" && name != "ints" && name != "floats") others[name] = section;
    return others;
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
    const std::string where = "Preferences: " + file.string();
    if (PrefErrors(where + " is unreadable (") > 0) {
        Require(!fs::exists(file), "an unreadable file is moved out of the way");
        const auto kept = Aside(".corrupt-");
        Require(kept.size() == 1 && engine::ReadFileText(kept[0]) == input, "it is kept unchanged");
        return 0;
    }
    const bool refused = PrefErrors(where + ": ") > 0;
    if (refused) {
        const auto kept = Aside(".corrupt-");
        Require(kept.size() == 1 && engine::ReadFileText(kept[0]) == input,
                "a file with refused values is kept unchanged beside the store");
    } else {
        Require(Aside(".corrupt-").empty(), "a file read whole is not copied aside");
    }
    Require(Preferences::Save(), "the store saves");
    const auto saved = engine::ReadFileText(file);
    if (!refused) {
        const auto written = nlohmann::ordered_json::parse(saved.value_or(""), nullptr, false);
        const auto others = OtherSections(input);
        for (const auto& [name, section] : others.items())
            Require(written.contains(name) && written[name] == section,
                    "the section \"" + name + "\" the store does not know is saved as it was");
    }

    engine::ResetAll();
    Preferences::Open(folder);
    Require(PrefErrors("Preferences") == 0, "the store reads its own file without an error");
    Require(engine::Log::Count(engine::LogLevel::Warning, "Preferences") == 0,
            "the store reads its own file without a warning");
    Require(Preferences::Save(), "the store saves again");
    Require(engine::ReadFileText(file) == saved, "a saved file reads back the same");
    return 0;
}
