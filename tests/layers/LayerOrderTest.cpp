/*
 * Checks the rules on which source folder may include which, both on small planted trees and on
 * the real source tree. Each planted case writes a layer file and one source file into a temporary
 * directory, reads the order back and compares the messages found with the one expected. The real
 * tree must give no message at all. The last test joins the two: it plants files under the real
 * layer file, so an edit there that loosens or tightens one of the listed rules fails here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "layers/IncludeRules.h"
#include "support/TestWorld.h"

using testing_support::IncludesAgainstOrder;
using testing_support::LayerOrder;
using testing_support::ReadLayerOrder;
using testing_support::TempDir;

namespace {

// Ends every entry with a newline and gives "" for an empty list, so comparing the result with ""
// prints all the messages when a test fails.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// Each line names a folder and, after the colon, the folders it may include. Here flow may include
// board, but board may not include flow, nor platform/sdl, since it lists platform alone.
const char* kSmallOrder =
    "# a small order\n"
    "platform:\n"
    "platform/sdl: platform\n"
    "platform/web: platform\n"
    "board: platform\n"
    "flow: board platform\n";

// The file's path, relative to the root of the tree, decides which folder's rules apply. The
// headers named in the text are never written to disk, so a verdict rests on the include line
// alone.
struct IncludeCase {
    const char* file;
    const char* text;
    const char* message;  // "" when the include is allowed
};

// Plants each case's file alone in a tree ruled by `order` (the text of a layer file) and checks what the
// include rules say of it.
void ExpectIncludeRules(const std::string& order, const std::vector<IncludeCase>& cases) {
    for (const IncludeCase& c : cases) {
        // A new directory for each case, so that a file planted earlier cannot add its message to
        // this one.
        TempDir dir;
        dir.Write("layers.txt", order);
        std::filesystem::create_directories(std::filesystem::path(dir / c.file).parent_path());
        dir.Write(c.file, c.text);
        LayerOrder read = ReadLayerOrder(dir / "layers.txt");
        // A failed ASSERT leaves only this helper: the remaining cases are skipped, but the
        // calling test runs on.
        ASSERT_TRUE(read.errors.empty()) << Joined(read.errors);
        std::vector<std::string> found = IncludesAgainstOrder(dir.path(), read);
        if (std::string(c.message).empty())
            EXPECT_TRUE(found.empty()) << c.file << ": " << Joined(found);
        else
            EXPECT_EQ(found, std::vector<std::string>{c.message}) << c.file;
    }
}

}  // namespace

TEST(LayerOrderTest, EveryIncludeOfTheSourceTreeFollowsTheOrder) {
    const std::string src = std::string(SNAKE_SOURCE_DIR) + "/src";
    LayerOrder order = ReadLayerOrder(src + "/layers.txt");
    ASSERT_TRUE(order.errors.empty()) << Joined(order.errors);
    // Must come before front(), which is undefined on an empty vector.
    ASSERT_FALSE(order.folders.empty());
    EXPECT_EQ(order.folders.front(), "platform") << "the engine layer is the bottom of the order";
    EXPECT_EQ(Joined(IncludesAgainstOrder(src, order)), "");
}

// Besides plain breaches, the cases pin down the edges: a file may include its own folder, a
// quoted name without a folder passes, spaces around the # do not hide an include, and a file
// outside every listed folder is reported even when it is empty.
TEST(LayerOrderTest, IncludesThatPointUpOrAcrossTheOrderAreNamedWithFileLineAndRule) {
    ExpectIncludeRules(
        kSmallOrder,
        {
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
        });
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
    const std::string layers = std::string(SNAKE_SOURCE_DIR) + "/src/layers.txt";
    std::ifstream in(layers);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string order((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(order.empty()) << layers;
    // All of game/ is judged as the single folder game, so board, snake, data, player and flow may
    // include one another, and the messages say "game", not "game/board". The ads pair shows the
    // direction: ads may include game, but game may not include ads.
    ExpectIncludeRules(
        order,
        {
            {"game/board/Brick.cpp", "#include \"game/snake/SnakeHead.h\"\n", ""},
            {"game/board/Door.cpp", "#include \"game/flow/FlowManager.h\"\n", ""},
            {"game/data/StaticResItem.cpp", "#include \"game/player/PlayerData.h\"\n", ""},
            {"game/flow/FlowManager.cpp", "#include \"framework/Singleton.h\"\n", ""},
            {"game/flow/FlowManager.cpp", "#include \"ads/AdManager.h\"\n",
             "game/flow/FlowManager.cpp:1: includes \"ads/AdManager.h\": game may not include ads "
             "(src/layers.txt)"},
            {"game/board/Brick.cpp", "#include \"ui/UIPanel.h\"\n",
             "game/board/Brick.cpp:1: includes \"ui/UIPanel.h\": game may not include ui (src/layers.txt)"},
            {"game/snake/SnakeHead.cpp", "#include \"scene/GameScene.h\"\n",
             "game/snake/SnakeHead.cpp:1: includes \"scene/GameScene.h\": game may not include scene "
             "(src/layers.txt)"},
            {"framework/SoundManager.cpp", "#include \"game/data/GlobalParms.h\"\n",
             "framework/SoundManager.cpp:1: includes \"game/data/GlobalParms.h\": framework may not include "
             "game (src/layers.txt)"},
            {"ads/AdManager.cpp", "#include \"game/flow/FlowManager.h\"\n", ""},
            {"game/board/Brick.cpp", "#include <SDL.h>\n",
             "game/board/Brick.cpp:1: includes <SDL.h>: only platform/sdl may include SDL's headers"},
        });
}
