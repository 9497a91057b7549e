/*
 * Runs the real game scene for tests and gives them a player's hands and eyes. SetUp resets the
 * engine, puts the chosen files in place and starts the scene. Parameters, ad settings, levels and
 * proofs are written to the test's own folder and take the place of the game's files through asset
 * overrides. Press and Tap act on the game, while Obj, Shows, TextOf and Panel read it back.
 * LevelFromRows turns a drawing in text into the level JSON that PlayLevel takes.
 */
#include "support/GameWorld.h"

#include <nlohmann/json.hpp>

#include "ads/AdSettings.h"
#include "game/board/LevelProof.h"
#include "game/board/MapManager.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "scene/GameScene.h"
#include "ui/UIPanelManager.h"

namespace testing_support {

void GameWorld::SetUp() {
    // Comes first, since its reset would drop overrides made before it. The scene comes last, so
    // it starts with the files and the random seed set here.
    TestWorld::SetUp();
    // The engine's reset drops asset overrides: a parameter file given before this point is put back now.
    if (mUseParams) engine::Assets::Override(GlobalParms::PATH, dir / "params.json");
    if (mUseAdSettings) engine::Assets::Override(AdSettings::PATH, dir / "ads.json");
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(1234);
    StartGameScene();
}

// Can be called before SetUp or after it: the override is made at once, and the flag has SetUp
// make it again after the reset.
void GameWorld::UseParams(const std::string& json) {
    dir.Write("params.json", json);
    mUseParams = true;
    engine::Assets::Override(GlobalParms::PATH, dir / "params.json");
}

// Just writes the file and sets the flag; the override is made in SetUp, so call this before it.
void GameWorld::UseAdSettings(const std::string& json) {
    dir.Write("ads.json", json);
    mUseAdSettings = true;
}

// The level id picks the row whose asset path is overridden, so the game loads this JSON as if it
// were that level. A failed ASSERT leaves this helper but not the calling test.
void GameWorld::PlayLevel(const std::string& levelJson, int levelId) {
    ModelResLevel* row = StaticResLevel::GetModel(std::to_string(levelId));
    ASSERT_NE(row, nullptr) << "no level " << levelId;
    // The counter gives a new file name per call, so a later level does not overwrite a file that
    // an earlier override points to.
    std::string name = "level" + std::to_string(mLevelFiles++) + ".json";
    dir.Write(name, levelJson);
    engine::Assets::Override(row->AssetPath(), dir / name);
    flow().PlayLevel(levelId);
}

// The digest is taken from the level text that the row's path loads at this moment. Put the level
// in place first: one swapped in later has another digest than the proof.
void GameWorld::GiveProof(const std::string& input, int frames, int levelId, uint64_t seed) {
    ModelResLevel* row = StaticResLevel::GetModel(std::to_string(levelId));
    ASSERT_NE(row, nullptr) << "no level " << levelId;
    const auto level = engine::Assets::LoadText(row->AssetPath());
    ASSERT_TRUE(level) << "no level file for level " << levelId;
    const std::string name = "proof" + std::to_string(mLevelFiles++) + ".json";
    dir.Write(name,
              nlohmann::json{
                  {"seed", seed}, {"frames", frames}, {"input", input}, {"levelDigest", LevelDigest(*level)}}
                  .dump());
    engine::Assets::Override(LevelProof::AssetPath(*row), dir / name);
}

// W, A and S are themselves and any other character presses D. The key is down for one frame so
// that the game can see it, and is released after that frame.
void GameWorld::Press(char key) {
    engine::KeyCode k = key == 'W'   ? engine::KeyCode::W
                        : key == 'A' ? engine::KeyCode::A
                        : key == 'S' ? engine::KeyCode::S
                                     : engine::KeyCode::D;
    engine::Input::PressKey(k);
    Frames(1);
    engine::Input::ReleaseKey(k);
}

// Finds active objects only and clicks the button directly, without a finger, so pictures lying
// over it make no difference.
void GameWorld::Tap(const std::string& name) {
    engine::GameObject* go = scene().Find(name);
    ASSERT_NE(go, nullptr) << "no active " << name;
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is no button";
    EXPECT_TRUE(button->Click()) << name;
}

const std::unordered_map<std::string, Element*>& GameWorld::BoardElements() {
    return map().dictOther;
}

FlowManager& GameWorld::flow() {
    return *FlowManager::instance();
}
MapManager& GameWorld::map() {
    return *MapManager::instance();
}
// Read without a null check, so the snake's controller must exist by now; head() below needs its
// head as well.
SnakeCtrl& GameWorld::ctrl() {
    return *SnakeCtrl::instance;
}
SnakeHead& GameWorld::head() {
    return *SnakeCtrl::instance->head;
}

// The first row is the top of the board. {"D....", ".....", "..H.."} puts the door at (0, 2) and
// the head at (2, 0). The width is taken from the first row, so no other row may be shorter.
std::string LevelFromRows(const std::vector<std::string>& rows, int charLen) {
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    nlohmann::ordered_json level;
    auto pos = [](int x, int y) { return nlohmann::ordered_json{{"xPos", x}, {"yPos", y}}; };
    nlohmann::ordered_json bricks = nlohmann::ordered_json::array();
    nlohmann::ordered_json others = nlohmann::ordered_json::array();
    // Used when the drawing has no H or door: the bottom left and the top right corner.
    AxisPos head{0, 0}, door{w - 1, h - 1};
    std::vector<AxisPos> stars;
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(x)];
            const int y = h - 1 - row;
            auto brick = [&](int n) {
                bricks.push_back({{"pos", pos(x, y)}, {"resType", "Brick"}, {"parm", n}});
            };
            // If a letter for the head or the door appears twice, the later one in reading order
            // wins.
            if (c == 'H') head = {x, y};
            if (c == 'D') door = {x, y};
            if (c == 'S') stars.push_back({x, y});
            if (c >= '1' && c <= '9') brick(c - '0');
            // Gives one cell two things: the door under a brick of 9 here, a star under one on the
            // next line.
            if (c == 'T') door = {x, y}, brick(9);
            if (c == 'U') stars.push_back({x, y}), brick(9);
            if (c == 'F') others.push_back({{"pos", pos(x, y)}, {"resType", "Food"}, {"parm", 3}});
            if (c == 'L') others.push_back({{"pos", pos(x, y)}, {"resType", "Item"}, {"parm", 100007}});
        }
    }
    // Fills up to three stars down the right column. On a board 5 wide and 4 high without S or U
    // they go to (4, 3), (4, 2) and (4, 1). A board needs three rows for the last one to stay on
    // it.
    while (stars.size() < 3)
        stars.push_back({w - 1, h - 1 - static_cast<int>(stars.size())});
    level["width"] = w;
    level["height"] = h;
    level["charPos"] = pos(head.xPos, head.yPos);
    level["charLen"] = charLen;
    level["doorPos"] = pos(door.xPos, door.yPos);
    // The level takes exactly three stars; further ones in the drawing are left out.
    level["star01"] = pos(stars[0].xPos, stars[0].yPos);
    level["star02"] = pos(stars[1].xPos, stars[1].yPos);
    level["star03"] = pos(stars[2].xPos, stars[2].yPos);
    level["bricks"] = bricks;
    level["others"] = others;
    return level.dump();
}

// The first name is found even when inactive, so a closed panel can be asked about. A path without
// a slash gives that object itself, and a missing one gives null.
engine::GameObject* GameWorld::Obj(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* go = scene().FindIncludingInactive(path.substr(0, slash));
    return go && slash != std::string::npos ? go->Find(path.substr(slash + 1)) : go;
}

// Needs the parents to be active too; a missing object counts as not shown.
bool GameWorld::Shows(const std::string& path) {
    engine::GameObject* go = Obj(path);
    return go && go->activeInHierarchy();
}

// Without a text the path comes back in a marker, so a failed comparison says where it looked.
std::string GameWorld::TextOf(const std::string& path) {
    engine::GameObject* go = Obj(path);
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
}

// An empty string means that no panel is open.
std::string GameWorld::Panel() {
    engine::GameObject* p = UIPanelManager::CurrentPanel();
    return p ? p->name() : "";
}

}  // namespace testing_support
