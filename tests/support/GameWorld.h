#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/board/AxisPos.h"
#include "support/TestWorld.h"

namespace engine {
class GameObject;
}
class Element;
class FlowManager;
class MapManager;
class SnakeHead;
class SnakeCtrl;

namespace testing_support {

// The real game scene, built headless, with levels given as JSON text. Frames are fixed steps of 1/60 s.
class GameWorld : public TestWorld {
  protected:
    void SetUp() override;

    // Replaces the parameter registry with `json`, a whole parameter file. The registry is read once, while
    // SetUp builds the scene: call this from the test's own SetUp override before GameWorld::SetUp.
    void UseParams(const std::string& json);
    // Replaces the ad settings with `json`, a whole settings file; called, like UseParams, before SetUp.
    void UseAdSettings(const std::string& json);
    // Plays `levelJson` as level `levelId` (1 by default): the level starts at once, before the next frame.
    void PlayLevel(const std::string& levelJson, int levelId = 1);
    // Gives level `levelId`, as PlayLevel last replaced it, a proof with these keys ("FRAME:KEY ...") and
    // `frames`, found for that very file: the hint offers its route.
    void GiveProof(const std::string& input, int frames, int levelId = 1, uint64_t seed = 1);
    // One frame with `key` pressed (W, A, S or D).
    void Press(char key);
    // A tap on the active button of that name, as a player's finger or a script gives it.
    void Tap(const std::string& name);
    // An object by a path of names whose first name is unique in the scene, shown or not.
    engine::GameObject* Obj(const std::string& path);
    bool Shows(const std::string& path);
    // The text shown at `path`, or a note that there is none.
    std::string TextOf(const std::string& path);
    // The name of the panel on top, empty when none.
    static std::string Panel();
    // Runs frames until `done` or `limit` frames; returns the frames run.
    template <class Fn>
    int RunUntil(Fn done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return limit;
    }

    // The elements of type T registered on the board (not bricks).
    template <class T>
    std::vector<T*> OnBoard() {
        std::vector<T*> out;
        for (auto& [key, e] : BoardElements())
            if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
        return out;
    }

    FlowManager& flow();
    MapManager& map();
    SnakeHead& head();
    SnakeCtrl& ctrl();

    TempDir dir;

  private:
    const std::unordered_map<std::string, Element*>& BoardElements();
    int mLevelFiles = 0;
    bool mUseParams = false;
    bool mUseAdSettings = false;
};

// A level text from a picture of the board: rows from the top, one character per cell:
//   '.' free, 'H' snake head, 'D' door, '1'..'9' brick of that number, 'S' star, 'F' placed food,
//   'T' door under a brick of 9, 'U' star under a brick of 9, 'L' lightning item.
// The snake starts with `charLen` segments to grow; stars not drawn go to the top right corner (under
// nothing).
std::string LevelFromRows(const std::vector<std::string>& rows, int charLen);

}  // namespace testing_support
