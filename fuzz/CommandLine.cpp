// The command line (one argument a line): refused with an error, or accepted as options that, written back
// as arguments, parse to the very same options; no folder or file an option names is empty.

#include "app/CommandLine.h"
#include <algorithm>

#include "FuzzSupport.h"

namespace {
// What the options hold for a script when none was given: a text no argument can be (it has a line feed).
const std::string kNoScript = "\n";

// Splits at each newline and keeps empty pieces, so text with n newlines gives n + 1 arguments:
// "--seed\n7" gives two, and "--help\n" gives "--help" and an empty one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound includes text.size() so that the piece after a trailing newline is still added.
    // The last piece sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> Arguments(const Options& o) {
    std::vector<std::string> a;
    if (o.help) a.push_back("--help");
    if (o.headless) a.push_back("--headless");
    if (o.report) a.push_back("--report");
    if (o.debug) a.push_back("--debug");
    if (o.frames) a.insert(a.end(), {"--frames", std::to_string(*o.frames)});
    if (o.seed) a.insert(a.end(), {"--seed", std::to_string(*o.seed)});
    if (o.level) a.insert(a.end(), {"--level", std::to_string(*o.level)});
    const std::pair<const char*, const std::string*> texts[] = {{"--lang", &o.lang},
                                                                {"--data-dir", &o.dataDir},
                                                                {"--assets", &o.assetsDir},
                                                                {"--level-file", &o.levelFile},
                                                                {"--params", &o.params},
                                                                {"--ads", &o.ads},
                                                                {"--screenshot", &o.screenshot},
                                                                {"--level-screen", &o.levelScreen}};
    for (const auto& [flag, value] : texts)
        if (!value->empty()) a.insert(a.end(), {flag, *value});
    // A script may be empty, and still given.
    if (o.input != kNoScript) a.insert(a.end(), {"--input", o.input});
    return a;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args =
        size == 0 ? std::vector<std::string>{} : Lines(InputText(data, size));
    Options options;
    options.input = kNoScript;
    std::string error;
    if (!ParseCommandLine(args, options, error)) {
        Require(!error.empty(), "a refused command line says why");
        return 0;
    }
    Require(!options.lang.empty() ? options.lang == "en" || options.lang == "cn" : true,
            "the language is known");
    Require(!options.frames || *options.frames >= 0, "frames from 0 on");
    Require(!options.level || *options.level >= 1, "levels from 1 on");
    Require(options.levelScreen.empty() || options.levelScreen == "list" || options.levelScreen == "paged",
            "the level screen is known");
    // Every text an option holds was given as an argument: none is made up or changed.
    for (const std::string* value :
         {&options.lang, &options.dataDir, &options.assetsDir, &options.levelFile, &options.params,
          &options.ads, &options.input, &options.screenshot, &options.levelScreen})
        Require(value->empty() || *value == kNoScript ||
                    std::find(args.begin(), args.end(), *value) != args.end(),
                "an option's text is one of the arguments: " + *value);
    // A folder or file given with an empty name is refused, never taken for the default one.
    for (const char* flag : {"--data-dir", "--assets", "--level-file", "--params", "--ads", "--screenshot"}) {
        std::vector<std::string> more = args;
        more.insert(more.end(), {flag, ""});
        Options ignored;
        std::string why;
        Require(!ParseCommandLine(more, ignored, why), std::string(flag) + " with an empty name is refused");
    }
    const std::vector<std::string> written = Arguments(options);
    Options again;
    again.input = kNoScript;
    Require(ParseCommandLine(written, again, error), "written back, the options parse: " + error);
    Require(Arguments(again) == written, "the options read back the same");
    return 0;
}
