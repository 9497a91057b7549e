/*
 * Checks the include lines of a source tree against a written order of folders. ReadLayerOrder
 * turns the order file into folders, their permissions and a list of errors; IncludesAgainstOrder
 * then walks the tree, finds the folder of each source file and tests its includes line by line.
 * Both report problems as text and leave the verdict to the caller, who should look at the order's
 * errors before relying on the second step.
 */
#include "layers/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace testing_support {

namespace {

// Carriage returns are stripped as well, so a file with Windows line ends reads the same. A blank
// line gives "".
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The header that a line includes in quotes ("board/Brick.h"), or "" for any other line.
std::string QuotedInclude(const std::string& line) {
    // Walks over the optional blanks around "#" and "include", so "  #  include" is recognised
    // too. A line that starts with a comment sign fails at the first test.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    // Without a closing quote the line counts as no include.
    const size_t end = line.find('"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

// The header that a line includes in angle brackets (<SDL.h>, <emscripten/emscripten.h>), or "".
std::string AngledInclude(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '<') return "";
    const size_t end = line.find('>', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

// The deepest folder of the order that holds `relative` (a path below the source root), or "".
std::string FolderOf(const std::string& relative, const LayerOrder& order) {
    // "platform/sdl/Window.cpp" fits both "platform" and "platform/sdl", and the longer name wins.
    // The slash in the prefix keeps "board" from matching a folder such as "boards".
    std::string best;
    for (const std::string& folder : order.folders) {
        const std::string prefix = folder + "/";
        if (relative.compare(0, prefix.size(), prefix) == 0 && folder.size() > best.size()) best = folder;
    }
    return best;
}

}  // namespace

LayerOrder ReadLayerOrder(const fs::path& file) {
    LayerOrder order;
    std::ifstream in(file);
    if (!in) {
        // An unreadable file gives an order without folders and one error instead of an exception.
        order.errors.push_back(file.string() + ": cannot be read");
        return order;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line's real
        // place in the file.
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            order.errors.push_back("line " + std::to_string(number) + " has no \":\"");
            continue;
        }
        const std::string folder = Trim(line.substr(0, colon));
        std::istringstream deps(line.substr(colon + 1));
        // This creates the folder's entry before its dependencies are read. A folder that names
        // itself would therefore be found below, which is why that case has its own test.
        std::set<std::string>& allowed = order.allowed[folder];
        for (std::string dep; deps >> dep;) {
            if (!order.allowed.count(dep) || dep == folder)
                order.errors.push_back("line " + std::to_string(number) + ": " + folder + " builds on " +
                                       dep + ", which is not on an earlier line");
            // A refused dependency is still entered, so reading goes on and later lines get their
            // own messages.
            allowed.insert(dep);
        }
        order.folders.push_back(folder);
    }
    return order;
}

std::vector<std::string> IncludesAgainstOrder(const fs::path& srcRoot, const LayerOrder& order) {
    // Only a backend talks to its platform: SDL's headers belong to the window backend, Emscripten's to the
    // browser backend.
    static const std::vector<std::pair<std::string, std::string>> platformHeaders = {
        {"SDL", "platform/sdl"},
        {"SDL_image", "platform/sdl"},
        {"SDL_mixer", "platform/sdl"},
        {"SDL_ttf", "platform/sdl"},
        {"emscripten", "platform/web"}};
    std::vector<std::string> out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the messages the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string relative = fs::relative(path, srcRoot).generic_string();
        const std::string folder = FolderOf(relative, order);
        // Such a file is reported once, even when it is empty, and its includes are not examined.
        if (folder.empty()) {
            out.push_back(relative + ": lies in no folder of the order (src/layers.txt)");
            continue;
        }
        std::ifstream in(path);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (const std::string angled = AngledInclude(line); !angled.empty()) {
                // Cuts at the first slash or dot: "emscripten/html5.h" gives "emscripten" and
                // "SDL_ttf.h" gives "SDL_ttf". The whole name is then compared, so "SDL_ttf" is
                // not taken for "SDL".
                const std::string library = angled.substr(0, angled.find_first_of("/."));
                for (const auto& [header, owner] : platformHeaders)
                    if (library == header && folder != owner)
                        out.push_back(relative + ":" + std::to_string(number) + ": includes <" + angled +
                                      ">: only " + owner + " may include " + header + "'s headers");
                continue;
            }
            const std::string target = QuotedInclude(line);
            if (target.empty()) continue;
            // Only headers of the source tree count; a name without a folder is no header of ours.
            if (target.find('/') == std::string::npos) continue;
            // Quoted paths are taken as starting at the source root, so the same lookup serves
            // files and headers.
            const std::string targetFolder = FolderOf(target, order);
            if (targetFolder.empty() || targetFolder == folder) continue;
            // Permissions do not pass on: a folder must name each folder it includes, even one
            // that its own dependencies may use. The lookup needs an entry for every listed
            // folder, which ReadLayerOrder provides.
            if (order.allowed.at(folder).count(targetFolder)) continue;
            out.push_back(relative + ":" + std::to_string(number) + ": includes \"" + target +
                          "\": " + folder + " may not include " + targetFolder + " (src/layers.txt)");
        }
    }
    return out;
}

}  // namespace testing_support
