#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/board/AxisPos.h"
#include "game/board/ColorTools.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class Brick;
class Coin;
class Door;
class Edge;
class Element;
class Food;
class FoodRandom;
class ModelResLevel;
class SnakeCtrl;
class Star;
struct ElementInfo;
struct LevelInfo;
namespace engine {
class CanvasScaler;
class VisualStateMachine;
}  // namespace engine

// The board: builds a level from its asset, owns every element on it and the pools that recycle them, keeps
// the free cells (for random placement) and the cells the snake covers, places random food and the coins
// hidden in bricks, and answers what is in a cell.
class MapManager : public engine::Component {
  public:
    static MapManager* instance();

    // Pools of elements off the board.
    std::vector<Brick*> poolBricks;
    std::vector<Food*> poolFoods;
    std::vector<FoodRandom*> poolRandomFoods;
    std::vector<Coin*> poolCoins;
    // Scene references.
    engine::Ref<engine::GameObject> parentBrick;
    engine::Ref<Brick> prbBrick;
    engine::Ref<engine::GameObject> parentFood;
    engine::Ref<Food> prbFood;
    engine::Ref<Edge> edge;
    engine::Ref<SnakeCtrl> charCtrl;
    engine::Ref<Door> door;
    engine::Ref<FoodRandom> rangeFood;
    engine::Ref<Star> star01, star02, star03;
    engine::Ref<Coin> prbCoin;
    engine::Ref<engine::VisualStateMachine> pmFSM;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::GameObject> child;

    // The board's state.
    std::unordered_map<std::string, Brick*> dictBrick;
    std::unordered_map<std::string, Element*> dictOther;
    // Free cells, in the order they were offered.
    std::vector<std::string> emptyPosKey;
    // Cells recently entered by the head, oldest first: cells rather than keys, as the window moves on at
    // every step of the snake.
    std::vector<AxisPos> snakeCells;
    _ColorAndAdd curBrickColor;
    int waitCreateRandeFood = 0;
    ModelResLevel* model = nullptr;

    int randomFoodStartCount() const;
    int randomFoodMaxCount() const;

    // Builds the board of a level row; `info` is the row's asset when the caller has read it already, else
    // the board reads it (once: rebuilding the same row reuses it).
    void LoadMap(ModelResLevel* level, std::shared_ptr<const LevelInfo> info = nullptr);
    // Rebuilds through the board transition "RotMap", which ends by calling Load.
    void LoadMapByFsm(ModelResLevel* level, std::shared_ptr<const LevelInfo> info = nullptr);
    void Load() { ResetMap(); }
    void ResetMap();

    Element* GetElement(AxisPos pos);
    Brick* GetBrick(AxisPos pos);
    template <size_t N>
    std::vector<Brick*> GetBricks(const std::array<AxisPos, N>& poses) {
        return GetBricks(poses.data(), N);
    }
    std::vector<Brick*> GetBricks(const AxisPos* poses, size_t count);
    std::vector<Brick*> GetAllBricks() const;
    template <size_t N>
    std::vector<Element*> GetItemAndFood(const std::array<AxisPos, N>& poses) {
        return GetItemAndFood(poses.data(), N);
    }
    std::vector<Element*> GetItemAndFood(const AxisPos* poses, size_t count);
    std::vector<Element*> GetAllItemAndFood() const;
    bool HasStarOrDoor(AxisPos ap) const;
    bool IsOutEdge(AxisPos pos) const;
    bool HasBrick() const { return !dictBrick.empty(); }
    bool HasEmptyPos() const { return !emptyPosKey.empty(); }
    std::vector<std::string> GetEmptyPos() const { return emptyPosKey; }
    // A uniformly random free cell. With no free cell it logs "no empty Pos" and returns the cell (0, 0);
    // callers check HasEmptyPos first.
    AxisPos GetAnEmptyPos();

    void DrawElement(Element* e);
    void AddOtherToPool(Element* ele);
    void AddBrickToPool(Brick* b);
    void AddRandomFoodToPool(FoodRandom* f);
    void AddFoodToPool(Food* f);
    void AddCoinToPool(Coin* c);
    void AddRandomFoodCount() { ++waitCreateRandeFood; }
    Coin* DrawCoinByFever(int count);
    FoodRandom* DrawRandomFood();
    void AddSnakePos(AxisPos ap);
    void RemoveSnakePos(int bodyCount);
    engine::Color GetBrickColor(int count) const { return curBrickColor.GetColor(count); }
    void RemoveItem(Element* item);

    // The level the board was built from (null before the first build or when its asset is missing).
    const std::shared_ptr<const LevelInfo>& levelInfo() const { return mLevel; }
    // Number of random foods on the board now.
    int RandomFoodsOnBoard() const;

  protected:
    void Start() override;

  private:
    // Keeps a level read by the caller for its row (nothing when there is none).
    void KeepLevel(const ModelResLevel* level, std::shared_ptr<const LevelInfo> info);
    void InitMap();
    Brick* DrawBrick(const ElementInfo& info);
    Food* DrawFood(const ElementInfo& info);
    Coin* DrawCoin(const std::string& posKey, int coinCount);
    void RandomDrawCoin();
    void SetScaler();
    void AddEmptyKey(const std::string& key);
    void RemoveEmptyKey(const std::string& key);
    // The slot of a board cell in mEmptySlot, or -1 for a key that names no cell of the board.
    int CellIndex(const std::string& key) const;
    int CellIndex(AxisPos cell) const;
    bool IsEmptyKey(const std::string& key) const;
    void EraseEmptyKey(const std::string& key);
    // The same by the cell's slot, which reads no key.
    void EraseEmptySlot(int index);
    void PushEmptyKey(const std::string& key);
    // The same for a cell of the board already found, which reads no key.
    void PushEmptyCell(int index, std::string key);
    void ClearEmptyKeys();
    void OnMaxFrame();

    // Position of each board cell in emptyPosKey (-1 when not listed), so that membership tests and removals
    // neither scan the list nor allocate. Removal swaps the last key into the gap.
    std::vector<int> mEmptySlot;
    // The board cell of each entry of emptyPosKey, so that a swap on removal or a random pick reads no key.
    std::vector<int> mEmptyCell;
    int mWidth = 0;
    int mHeight = 0;
    std::shared_ptr<const LevelInfo> mLevel;
    // The level row that mLevel was read for.
    const ModelResLevel* mLevelOf = nullptr;
    std::vector<std::string> mScratchKeys;
};
