#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestWorld.h"

namespace {
// Runs the game binary and returns the last line it printed.
std::string LastLine(const std::string& args) {
    std::string cmd = std::string("'") + SNAKEGAME_BINARY + "' " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out, line;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) {
        line = buf;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (!line.empty()) out = line;
    }
    pclose(p);
    return out;
}
}  // namespace

TEST(LanguageReportTest, TheReportSpeaksTheLanguageOfTheRun) {
    testing_support::TempDir dir;
    struct Case {
        const char* lang;
        const char* text;
    };
    // Straight east into the side of the first level: the snake waits at the edge and dies.
    for (const Case& c : {Case{"cn", "失败"}, Case{"en", "Failed"}}) {
        auto r = nlohmann::json::parse(
            LastLine("--headless --level 1 --frames 400 --seed 1 --input 1:D --lang " + std::string(c.lang) +
                     " --report --data-dir '" + dir.path().string() + "'"),
            nullptr, false);
        ASSERT_TRUE(r.is_object()) << c.lang;
        EXPECT_EQ(r["state"], "Failed");
        EXPECT_EQ(r["language"], c.lang);
        EXPECT_EQ(r["resultText"], c.text);
    }
}
