#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/IncludeRules.h"
#include "support/TestWorld.h"

using testing_support::IncludesAgainstOrder;
using testing_support::LayerOrder;
using testing_support::ReadLayerOrder;
using testing_support::TempDir;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

const char* kSmallOrder =
    "# a small order\n"
    "platform:\n"
    "platform/sdl: platform\n"
    "platform/web: platform\n"
    "board: platform\n"
    "flow: board platform\n";

}  // namespace

TEST(LayerOrderTest, EveryIncludeOfTheSourceTreeFollowsTheOrder) {
    const std::string src = std::string(SNAKE_SOURCE_DIR) + "/src";
    LayerOrder order = ReadLayerOrder(src + "/layers.txt");
    ASSERT_TRUE(order.errors.empty()) << Joined(order.errors);
    ASSERT_FALSE(order.folders.empty());
    EXPECT_EQ(order.folders.front(), "platform") << "the engine layer is the bottom of the order";
    EXPECT_EQ(Joined(IncludesAgainstOrder(src, order)), "");
}

TEST(LayerOrderTest, IncludesThatPointUpOrAcrossTheOrderAreNamedWithFileLineAndRule) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;  // "" when the include is allowed
    };
    const Case cases[] = {
        {"flow/Flow.cpp", "#include \"board/Brick.h\"\n", ""},
        {"board/Brick.cpp", "#include \"board/Brick.h\"\n#include <vector>\n#include \"Local.h\"\n", ""},
        {"board/Brick.cpp", "// x\n#include \"flow/Flow.h\"\n",
         "board/Brick.cpp:2: includes \"flow/Flow.h\": board may not include flow (src/layers.txt)"},
        {"board/Brick.h", "  #  include \"platform/sdl/Window.h\"\n",
         "board/Brick.h:1: includes \"platform/sdl/Window.h\": board may not include platform/sdl "
         "(src/layers.txt)"},
        {"platform/sdl/Window.cpp", "#include \"board/Brick.h\"\n",
         "platform/sdl/Window.cpp:1: includes \"board/Brick.h\": platform/sdl may not include board "
         "(src/layers.txt)"},
        {"stray/Thing.cpp", "", "stray/Thing.cpp: lies in no folder of the order (src/layers.txt)"},
        {"platform/sdl/Window.cpp", "#include <SDL.h>\n#include <SDL_ttf.h>\n", ""},
        {"platform/web/Canvas.cpp", "#include <emscripten/html5.h>\n", ""},
        {"board/Brick.cpp", "#include <vector>\n#include <SDL_mixer.h>\n",
         "board/Brick.cpp:2: includes <SDL_mixer.h>: only platform/sdl may include SDL_mixer's headers"},
        {"platform/sdl/Window.cpp", "#include <emscripten/emscripten.h>\n",
         "platform/sdl/Window.cpp:1: includes <emscripten/emscripten.h>: only platform/web may include "
         "emscripten's headers"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("layers.txt", kSmallOrder);
        std::filesystem::create_directories(std::filesystem::path(dir / c.file).parent_path());
        dir.Write(c.file, c.text);
        LayerOrder order = ReadLayerOrder(dir / "layers.txt");
        ASSERT_TRUE(order.errors.empty()) << Joined(order.errors);
        std::vector<std::string> found = IncludesAgainstOrder(dir.path(), order);
        if (std::string(c.message).empty())
            EXPECT_TRUE(found.empty()) << c.file << ": " << Joined(found);
        else
            EXPECT_EQ(found, std::vector<std::string>{c.message}) << c.file;
    }
}

TEST(LayerOrderTest, AnOrderThatBuildsOnALaterOrUnknownFolderIsRefused) {
    TempDir dir;
    dir.Write("layers.txt", "platform:\nboard: flow platform\nflow: board\nloop: loop\nbroken line\n");
    LayerOrder order = ReadLayerOrder(dir / "layers.txt");
    EXPECT_EQ(Joined(order.errors),
              "line 2: board builds on flow, which is not on an earlier line\n"
              "line 4: loop builds on loop, which is not on an earlier line\n"
              "line 5 has no \":\"\n");
}

TEST(LayerOrderTest, TheGamesRulesAreOneLayerThatReachesNothingAboveIt) {
    struct Case {
        const char* file;
        const char* include;
        const char* message;  // "" when the include is allowed
    };
    const Case cases[] = {
        {"game/board/Brick.cpp", "game/snake/SnakeHead.h", ""},
        {"game/board/Door.cpp", "game/flow/FlowManager.h", ""},
        {"game/data/StaticResItem.cpp", "game/player/PlayerData.h", ""},
        {"game/flow/FlowManager.cpp", "framework/Singleton.h", ""},
        {"game/flow/FlowManager.cpp", "ads/AdManager.h",
         "game/flow/FlowManager.cpp:1: includes \"ads/AdManager.h\": game may not include ads "
         "(src/layers.txt)"},
        {"game/board/Brick.cpp", "ui/UIPanel.h",
         "game/board/Brick.cpp:1: includes \"ui/UIPanel.h\": game may not include ui (src/layers.txt)"},
        {"game/snake/SnakeHead.cpp", "scene/GameScene.h",
         "game/snake/SnakeHead.cpp:1: includes \"scene/GameScene.h\": game may not include scene "
         "(src/layers.txt)"},
        {"framework/SoundManager.cpp", "game/data/GlobalParms.h",
         "framework/SoundManager.cpp:1: includes \"game/data/GlobalParms.h\": framework may not include game "
         "(src/layers.txt)"},
        {"ads/AdManager.cpp", "game/flow/FlowManager.h", ""},
        {"game/board/Brick.cpp", "<SDL.h>",
         "game/board/Brick.cpp:1: includes <SDL.h>: only platform/sdl may include SDL's headers"},
    };
    const std::string layers = std::string(SNAKE_SOURCE_DIR) + "/src/layers.txt";
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::copy_file(layers, dir / "layers.txt");
        std::filesystem::create_directories(std::filesystem::path(dir / c.file).parent_path());
        const std::string include = c.include[0] == '<' ? c.include : "\"" + std::string(c.include) + "\"";
        dir.Write(c.file, "#include " + include + "\n");
        LayerOrder order = ReadLayerOrder(dir / "layers.txt");
        ASSERT_TRUE(order.errors.empty()) << Joined(order.errors);
        std::vector<std::string> found = IncludesAgainstOrder(dir.path(), order);
        if (std::string(c.message).empty())
            EXPECT_TRUE(found.empty()) << c.file << ": " << Joined(found);
        else
            EXPECT_EQ(found, std::vector<std::string>{c.message}) << c.file;
    }
}
