/*
 * Checks HasGraphicsCard against made-up device folders, so the result does not depend on the
 * machine running the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/SdlWindow.h"
#include "support/TestWorld.h"

// The window asks the system for accelerated drawing only where a graphics card is there to give it.
TEST(SdlWindowTest, AGraphicsCardIsARenderNodeOrAnNvidiaDevice) {
#ifndef __linux__
    GTEST_SKIP() << "the devices are looked for on Linux only";
#endif
    struct Case {
        const char* what;
        std::vector<std::string> files;
        bool card;
    };
    const Case cases[] = {
        {"no devices at all", {}, false},
        {"a display's card node without a render node", {"dri/card0"}, false},
        {"a render node", {"dri/card0", "dri/renderD128"}, true},
        {"an NVIDIA device", {"nvidia0"}, true},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's files from counting in the next.
        testing_support::TempDir dev;
        for (const std::string& f : c.files) {
            std::filesystem::create_directories((dev.path() / f).parent_path());
            // Plain files stand in for device nodes. The temporary stream closes at the end of the
            // statement, so the file exists before the check.
            std::ofstream(dev.path() / f).put('\n');
        }
        EXPECT_EQ(engine::HasGraphicsCard(dev.path()), c.card) << c.what;
    }
}
