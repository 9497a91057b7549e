// The command line (one argument a line): refused with an error, or accepted as options that, written back
// as arguments, parse to the very same options.

#include "app/CommandLine.h"
#include <algorithm>

#include "FuzzSupport.h"

namespace {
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

// Writes the options in one fixed order, whatever order they were given in, so two results can be
// compared directly. Unset options and empty texts are left out.
std::vector<std::string> Arguments(const Options& o) {
    std::vector<std::string> a;
    if (o.help) a.push_back("--help");
    if (o.headless) a.push_back("--headless");
    if (o.report) a.push_back("--report");
    // Tests whether a value is present, not whether it is nonzero: a frame count of 0 is still
    // written as "--frames", "0".
    if (o.frames) a.insert(a.end(), {"--frames", std::to_string(*o.frames)});
    if (o.seed) a.insert(a.end(), {"--seed", std::to_string(*o.seed)});
    if (o.level) a.insert(a.end(), {"--level", std::to_string(*o.level)});
    // Holds pointers into o rather than copies of its texts, so the table is good only while o
    // lives.
    const std::pair<const char*, const std::string*> texts[] = {{"--lang", &o.lang},
                                                                {"--data-dir", &o.dataDir},
                                                                {"--assets", &o.assetsDir},
                                                                {"--level-file", &o.levelFile},
                                                                {"--params", &o.params},
                                                                {"--input", &o.input},
                                                                {"--screenshot", &o.screenshot}};
    for (const auto& [flag, value] : texts)
        if (!value->empty()) a.insert(a.end(), {flag, *value});
    return a;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lines would turn empty text into one empty argument, so input of size 0 is mapped to no
    // arguments at all.
    const std::vector<std::string> args =
        size == 0 ? std::vector<std::string>{} : Lines(InputText(data, size));
    Options options;
    std::string error;
    if (!ParseCommandLine(args, options, error)) {
        Require(!error.empty(), "a refused command line says why");
        return 0;
    }
    // An empty language means none was chosen and passes.
    Require(!options.lang.empty() ? options.lang == "en" || options.lang == "cn" : true,
            "the language is known");
    Require(!options.frames || *options.frames >= 0, "frames from 0 on");
    Require(!options.level || *options.level >= 1, "levels from 1 on");
    // Every text an option holds was given as an argument: none is made up or changed.
    for (const std::string* value : {&options.lang, &options.dataDir, &options.assetsDir, &options.levelFile,
                                     &options.params, &options.input, &options.screenshot})
        Require(value->empty() || std::find(args.begin(), args.end(), *value) != args.end(),
                "an option's text is one of the arguments: " + *value);
    const std::vector<std::string> written = Arguments(options);
    // A fresh object, so that nothing from the first parse can hide an option lost in writing.
    Options again;
    Require(ParseCommandLine(written, again, error), "written back, the options parse: " + error);
    // Compares the written forms, not the objects: an option that Arguments doesn't write would go
    // unchecked here.
    Require(Arguments(again) == written, "the options read back the same");
    return 0;
}
