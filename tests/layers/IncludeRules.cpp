#include "layers/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace testing_support {

namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The deepest folder of the order that holds `relative` (a path below the source root), or "".
std::string FolderOf(const std::string& relative, const LayerOrder& order) {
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
        order.errors.push_back(file.string() + ": cannot be read");
        return order;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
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
        std::set<std::string>& allowed = order.allowed[folder];
        for (std::string dep; deps >> dep;) {
            if (!order.allowed.count(dep) || dep == folder)
                order.errors.push_back("line " + std::to_string(number) + ": " + folder + " builds on " +
                                       dep + ", which is not on an earlier line");
            allowed.insert(dep);
        }
        order.folders.push_back(folder);
    }
    return order;
}

std::vector<std::string> IncludesAgainstOrder(const fs::path& srcRoot, const LayerOrder& order) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string relative = fs::relative(path, srcRoot).generic_string();
        const std::string folder = FolderOf(relative, order);
        if (folder.empty()) {
            out.push_back(relative + ": lies in no folder of the order (src/layers.txt)");
            continue;
        }
        std::ifstream in(path);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            // Only headers of the source tree count; a name without a folder is no header of ours.
            if (target.find('/') == std::string::npos) continue;
            const std::string targetFolder = FolderOf(target, order);
            if (targetFolder.empty() || targetFolder == folder) continue;
            if (order.allowed.at(folder).count(targetFolder)) continue;
            out.push_back(relative + ":" + std::to_string(number) + ": includes \"" + target +
                          "\": " + folder + " may not include " + targetFolder + " (src/layers.txt)");
        }
    }
    return out;
}

}  // namespace testing_support
