#pragma once

#include <string>
#include <vector>

#include "game/flow/E_FlowState.h"
#include "support/GameWorld.h"

namespace engine {
class GameObject;
}
class PlayerData;

namespace testing_support {

// The real game scene in English, opened on its start screen, with what a test of the menus needs: taps by
// name as a script gives them, what shows on screen, and the profile. Set `paged` or `debug` in a test's own
// SetUp before MenuWorld::SetUp to build the scene as --level-screen paged or --debug do.
class MenuWorld : public GameWorld {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A tap on the active button of that name; false when none took it.
    bool Tap(const std::string& name);
    static std::string Tip();
    E_FlowState State();
    static PlayerData& Profile();
    // What the ten tiles of the level selection show: best stars, "-" open but never won, "L" locked.
    std::vector<std::string> Tiles();
    // Through a level and back to the menu, so the menus show the profile as it stands now.
    void Reopen();
    // Level `id` can be played from its tile: its asset is an open board.
    void Playable(int id);
    // A drag of the first finger by `dx` pixels at the middle of the screen (or at `at`), one move per
    // frame, as the pointer input sees it.
    void Drag(float dx, int moves = 3);

    bool paged = false;
    bool debug = false;
    const std::string kOpen = LevelFromRows({"D....", ".....", "..H..", ".....", "....."}, 0);
};

}  // namespace testing_support
