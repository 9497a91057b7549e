/*
 * Builds a level's board from pooled pieces and tracks what stands on each cell. dictBrick and
 * dictOther map a cell key to the brick and to the other piece there; a brick may cover such a
 * piece, which stays hidden until the brick goes. emptyPosKey, mEmptyCell and mEmptySlot describe
 * the free cells together and must change together, while snakeCells lists the snake's cells,
 * oldest first. ResetMap pools the old pieces, then sizes these lists for the new level, and
 * InitMap places its pieces, bricks first.
 */
#include "game/board/MapManager.h"

#include <algorithm>

#include "framework/QxExtension.h"
#include "framework/QxTools.h"
#include "game/board/AxisManager.h"
#include "game/board/Brick.h"
#include "game/board/Coin.h"
#include "game/board/Door.h"
#include "game/board/Edge.h"
#include "game/board/Food.h"
#include "game/board/FoodRandom.h"
#include "game/board/LevelInfo.h"
#include "game/board/ResManager.h"
#include "game/board/Star.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FeverManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/items/ItemCreater.h"
#include "game/snake/SnakeCtrl.h"
#include "platform/CanvasScaler.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/VisualStateMachine.h"

namespace {
engine::Ref<MapManager>& Slot() {
    static engine::Ref<MapManager> slot;
    ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<MapManager>(); });
    return slot;
}

bool IsFoodLike(const Element* e) {
    ResType t = e->ElementType();
    return t == ResType::Item || t == ResType::Food || t == ResType::Coin;
}

template <class T>
void AddOnce(std::vector<T*>& pool, T* e) {
    // A piece listed twice in a pool would be handed out for two cells at once.
    if (std::find(pool.begin(), pool.end(), e) == pool.end()) pool.push_back(e);
}

template <class T>
T* TakeFirst(std::vector<T*>& pool) {
    // Null tells the caller that the pool is empty; the draw methods for bricks, foods and coins
    // then make a new piece from the prefab.
    if (pool.empty()) return nullptr;
    T* e = pool.front();
    pool.erase(pool.begin());
    return e;
}
}  // namespace

MapManager* MapManager::instance() {
    // The scene is searched only while the slot is empty; a search that finds nothing is repeated
    // on the next call.
    if (!Slot()) Slot() = engine::Ref<MapManager>(engine::Scene::Active().FindObjectOfType<MapManager>());
    return Slot().get();
}

int MapManager::randomFoodStartCount() const {
    return GlobalParms::GetInt("randomFoodCount");
}
int MapManager::randomFoodMaxCount() const {
    return GlobalParms::GetInt("randomFoodMaxCount");
}

void MapManager::Start() {
    if (rangeFood) {
        poolRandomFoods.push_back(rangeFood.get());
        engine::GameObject* parent = rangeFood->gameObject().parent();
        // The scene's own food is the first of the pool, so the loop starts at 1: a maximum of 5
        // adds 4 copies. DrawRandomFood makes no new ones, so this also caps how many can be out.
        for (int i = 1; i < randomFoodMaxCount(); ++i) {
            FoodRandom* f = QxTool::QxExtension::AddChild<FoodRandom>(parent, *rangeFood);
            if (!f) break;
            f->gameObject().SetActive(false);
            poolRandomFoods.push_back(f);
        }
    }
    FlowManager::Subscribe(&FlowManager::eventOnMaxFrame, this, &MapManager::OnMaxFrame);
}

void MapManager::OnMaxFrame() {
    // At most one owed food is placed per event. When none can be placed, the debt stands and is
    // tried again next time.
    if (waitCreateRandeFood > 0 && DrawRandomFood()) --waitCreateRandeFood;
}

void MapManager::LoadMap(ModelResLevel* level, std::shared_ptr<const LevelInfo> info) {
    model = level;
    KeepLevel(level, std::move(info));
    ResetMap();
}

void MapManager::LoadMapByFsm(ModelResLevel* level, std::shared_ptr<const LevelInfo> info) {
    model = level;
    // The level is kept before the state changes, so that a build started by that change already
    // finds it.
    KeepLevel(level, std::move(info));
    if (pmFSM)
        pmFSM->SetState("RotMap");
    else
        Load();
}

void MapManager::KeepLevel(const ModelResLevel* level, std::shared_ptr<const LevelInfo> info) {
    // Without a level from the caller the board reads the row's asset when it builds.
    mLevel = std::move(info);
    // Ties the kept level to its row, so that ResetMap notices when `model` has since become
    // another row and loads afresh.
    mLevelOf = mLevel ? level : nullptr;
}

// ---- free cells ----

int MapManager::CellIndex(const std::string& key) const {
    AxisPos p;
    if (!AxisPos::TryParse(key, p)) return -1;
    return CellIndex(p);
}

int MapManager::CellIndex(AxisPos p) const {
    if (p.xPos < 0 || p.yPos < 0 || p.xPos >= mWidth || p.yPos >= mHeight) return -1;
    // Cells are numbered column by column: with a height of 8, (2, 3) is 2 * 8 + 3 = 19.
    // GetAnEmptyPos undoes this, so the two must change together.
    return p.xPos * mHeight + p.yPos;
}

bool MapManager::IsEmptyKey(const std::string& key) const {
    int i = CellIndex(key);
    // mEmptySlot holds a cell's place in the free list, or -1 when the cell is not free, so this
    // needs no search.
    return i >= 0 && mEmptySlot[static_cast<size_t>(i)] >= 0;
}

void MapManager::PushEmptyKey(const std::string& key) {
    int i = CellIndex(key);
    if (i < 0) {
        engine::Log::Warning("cell " + key + " is not on the board and cannot be free");
        return;
    }
    PushEmptyCell(i, key);
}

// The caller must pass a cell that is on the board and not yet listed. Listed twice, the cell
// would have only its newer entry in mEmptySlot, and erasing it would leave the older one behind.
void MapManager::PushEmptyCell(int i, std::string key) {
    mEmptySlot[static_cast<size_t>(i)] = static_cast<int>(emptyPosKey.size());
    emptyPosKey.push_back(std::move(key));
    mEmptyCell.push_back(i);
}

void MapManager::EraseEmptyKey(const std::string& key) {
    EraseEmptySlot(CellIndex(key));
}

void MapManager::EraseEmptySlot(int i) {
    // Nothing happens for a cell off the board or one that is already taken, so callers need not
    // test first.
    if (i < 0) return;
    int slot = mEmptySlot[static_cast<size_t>(i)];
    if (slot < 0) return;
    auto last = static_cast<int>(emptyPosKey.size()) - 1;
    // The last entry fills the gap, so nothing else has to shift. Erasing slot 1 of five moves the
    // entry of slot 4 into slot 1 and notes 1 as the moved cell's new slot. The free list
    // therefore does not stay in cell order.
    if (slot != last) {
        emptyPosKey[static_cast<size_t>(slot)].swap(emptyPosKey.back());
        mEmptyCell[static_cast<size_t>(slot)] = mEmptyCell.back();
        mEmptySlot[static_cast<size_t>(mEmptyCell[static_cast<size_t>(slot)])] = slot;
    }
    emptyPosKey.pop_back();
    mEmptyCell.pop_back();
    mEmptySlot[static_cast<size_t>(i)] = -1;
}

void MapManager::ClearEmptyKeys() {
    emptyPosKey.clear();
    mEmptyCell.clear();
    // The table keeps its length of one entry a cell, so indexes from CellIndex stay valid.
    std::fill(mEmptySlot.begin(), mEmptySlot.end(), -1);
}

void MapManager::AddEmptyKey(const std::string& key) {
    // A cell under a brick or another piece is not free, so a caller that removes a piece must
    // erase it from its map before calling this.
    if (IsEmptyKey(key) || dictBrick.count(key) || dictOther.count(key)) return;
    PushEmptyKey(key);
}

void MapManager::RemoveEmptyKey(const std::string& key) {
    if (!IsEmptyKey(key)) return;
    // The cell is taken off the free list only if a piece is registered on it, so the draw methods
    // enter the piece in its map first.
    if (dictBrick.count(key) || dictOther.count(key))
        EraseEmptyKey(key);
    else
        engine::Log::Info("未移除有 Other");
}

AxisPos MapManager::GetAnEmptyPos() {
    if (emptyPosKey.empty()) {
        engine::Log::Error("no empty Pos");
        // This default position is no free cell; DrawCoinByFever and DrawRandomFood ask
        // HasEmptyPos first and so do not get it.
        return AxisPos{};
    }
    int index = engine::Random::Range(0, static_cast<int>(emptyPosKey.size()));
    // The cell number is split by the height: with a height of 8, 19 gives x = 19 / 8 = 2 and y =
    // 19 % 8 = 3.
    const int cell = mEmptyCell[static_cast<size_t>(index)];
    return AxisPos{cell / mHeight, cell % mHeight};
}

// ---- building ----

void MapManager::ResetMap() {
    // The list is separate from dictBrick, so erasing inside the loop does not disturb it, and its
    // sorted order fills the pool the same way each time. AddBrickToPool is not used here, since
    // it would show covered pieces and start fever at the last brick.
    for (Brick* b : std::vector<Brick*>(GetAllBricks())) {
        std::string key = b->GetKey();
        b->gameObject().SetActive(false);
        AddOnce(poolBricks, b);
        dictBrick.erase(key);
        AddEmptyKey(key);
    }
    dictBrick.clear();
    if (ItemCreater* items = ItemCreater::instance.get()) items->Reset();
    // Copied because AddOtherToPool erases from dictOther while the loop below runs, and taken
    // after the item reset so that it holds only what is still registered.
    std::vector<Element*> others;
    others.reserve(dictOther.size());
    for (auto& [key, e] : dictOther)
        others.push_back(e);
    // Random foods, foods and coins return to their own pools. Other pieces, such as the door and
    // the stars, are only hidden and unregistered, as InitMap places those same objects again.
    for (Element* e : others) {
        if (auto* rf = dynamic_cast<FoodRandom*>(e))
            AddRandomFoodToPool(rf);
        else if (auto* f = dynamic_cast<Food*>(e))
            AddFoodToPool(f);
        else if (auto* c = dynamic_cast<Coin*>(e))
            AddCoinToPool(c);
        else
            AddOtherToPool(e);
    }

    // Replaying the same row reuses the level already held; a new row, or none held, reads the
    // row's asset.
    if (!mLevel || mLevelOf != model) {
        mLevel = model ? model->LevelInfo() : nullptr;
        mLevelOf = model;
    }
    if (!mLevel) {
        engine::Log::Error(
            "MapManager: no level to build" +
            (model ? std::string(" (the asset of level ") + model->templateID() + " did not load)"
                   : std::string()));
        // With a size of 0 CellIndex gives -1 for each position, so the board has no free cells
        // and the lists must be empty to match.
        mWidth = mHeight = 0;
        mEmptySlot.clear();
        emptyPosKey.clear();
        mEmptyCell.clear();
        snakeCells.clear();
        GamePlayManager::ResetGame();
        return;
    }
    mWidth = mLevel->width;
    mHeight = mLevel->height;
    // The old table is replaced whole, as the new board may differ in size. Each cell starts as
    // not free, and the loop below then lists them all.
    mEmptySlot.assign(static_cast<size_t>(mWidth * mHeight), -1);
    emptyPosKey.clear();
    emptyPosKey.reserve(static_cast<size_t>(mWidth * mHeight));
    mEmptyCell.clear();
    mEmptyCell.reserve(static_cast<size_t>(mWidth * mHeight));
    snakeCells.clear();
    snakeCells.reserve(static_cast<size_t>(mWidth * mHeight) + 1);
    // This runs in the order of CellIndex, so at first each cell's slot equals its number.
    for (int x = 0; x < mWidth; ++x)
        for (int y = 0; y < mHeight; ++y)
            PushEmptyCell(CellIndex(AxisPos{x, y}), AxisPos::GetKey(x, y));

    FlowManager* flow = FlowManager::TryInstance();
    curBrickColor = ResManager::GetBrickColor(flow ? flow->CurBigNum : 1);
    InitMap();
}

void MapManager::InitMap() {
    const LevelInfo& level = *mLevel;
    if (charCtrl) charCtrl->Init(level.charPos, level.charLen);
    // Bricks go down before the other pieces, so that DrawElement can see which cells are covered
    // and leave the pieces there hidden.
    for (const ElementInfo& e : level.bricks)
        DrawBrick(e);
    for (const ElementInfo& e : level.others) {
        if (e.resType == ResType::Food) {
            DrawFood(e);
        } else if (e.resType == ResType::Item) {
            if (ItemCreater* items = ItemCreater::instance.get()) items->CreateItemByMap(e);
        } else {
            engine::Log::Info(std::string("未实例的地图对象 ") + ToString(e.resType));
        }
    }
    if (edge) edge->Init(level.width, level.height);
    SetScaler();
    engine::Vec2 size = AxisManager::GetUnitSize(level.width, level.height);
    // Shifts the pieces left and down by half the board's size: 600 x 800 units give an offset of
    // (-300, -400).
    if (child) child->localPosition({-size.x * 0.5f, -size.y * 0.5f, 0.0f});

    if (door) {
        door->Init(level.doorPos);
        DrawElement(door.get());
    }
    Star* stars[] = {star01.get(), star02.get(), star03.get()};
    const AxisPos cells[] = {level.star01, level.star02, level.star03};
    for (int i = 0; i < 3; ++i) {
        if (!stars[i]) continue;
        stars[i]->Init(cells[i]);
        DrawElement(stars[i]);
    }
    // DrawElement does not switch on a covered piece, but it does not switch it off either, so a
    // door or star that was already active is hidden here. AddBrickToPool shows it when the brick
    // goes.
    if (door && dictBrick.count(door->GetKey())) door->gameObject().SetActive(false);
    for (Star* s : stars)
        if (s && dictBrick.count(s->GetKey())) s->gameObject().SetActive(false);

    // Coins need the bricks and other pieces in place to find bricks that cover nothing. Coins and
    // foods both draw random numbers, so swapping them would change the board a seed gives, and
    // stored proofs would no longer fit.
    RandomDrawCoin();
    for (int i = 0; i < randomFoodStartCount(); ++i)
        DrawRandomFood();
    GamePlayManager::ResetGame();
}

Brick* MapManager::DrawBrick(const ElementInfo& info) {
    // One brick a cell: a second one would show but never be hit, and stay on through later boards.
    if (dictBrick.count(info.pos.GetKey())) {
        engine::Log::Warning("MapManager: a second brick on the cell " + info.pos.GetKey() + " is skipped");
        return nullptr;
    }
    // A pooled brick is used first, and the prefab is copied only when the pool is empty. With
    // neither, the cell stays without a brick.
    Brick* b = TakeFirst(poolBricks);
    if (!b && prbBrick) b = QxTool::QxTools::AddChild<Brick>(parentBrick.get(), *prbBrick);
    if (!b) return nullptr;
    b->Init(info);
    std::string key = b->GetKey();
    dictBrick.emplace(key, b);
    RemoveEmptyKey(key);
    return b;
}

Food* MapManager::DrawFood(const ElementInfo& info) {
    Food* f = TakeFirst(poolFoods);
    if (!f && prbFood) f = QxTool::QxTools::AddChild<Food>(parentFood.get(), *prbFood);
    if (!f) return nullptr;
    f->Init(info);
    DrawElement(f);
    return f;
}

Coin* MapManager::DrawCoin(const std::string& posKey, int coinCount) {
    Coin* c = TakeFirst(poolCoins);
    if (!c && prbCoin) c = QxTool::QxTools::AddChild<Coin>(parentFood.get(), *prbCoin);
    if (!c) return nullptr;
    c->Init(posKey, coinCount);
    DrawElement(c);
    return c;
}

void MapManager::RandomDrawCoin() {
    std::vector<std::string> candidates;
    // Only bricks with nothing beneath them qualify, as a cell holds one other piece. The coin
    // stays hidden until its brick is removed.
    for (const auto& [key, b] : dictBrick)
        if (!dictOther.count(key)) candidates.push_back(key);
    // The map's iteration order is not stable across runs of different builds; sort for replayable seeds.
    std::sort(candidates.begin(), candidates.end());
    // Three coins at most, and fewer when fewer bricks qualify: two candidates give two coins.
    int n = std::min(static_cast<int>(candidates.size()), 3);
    int value = mLevel ? mLevel->coinInBrick() : 1;
    for (int i = 0; i < n; ++i) {
        int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        std::string key = candidates[static_cast<size_t>(index)];
        // The chosen cell leaves the list, so no two coins land under the same brick.
        candidates.erase(candidates.begin() + index);
        DrawCoin(key, value);
    }
}

void MapManager::SetScaler() {
    if (!canvasScaler || !edge) return;
    engine::Vec2 size = edge->gameObject().sizeDelta();
    // The reference height is the edge's height plus 16 percent: an edge 1000 high gives 1160.
    canvasScaler->referenceResolution({size.x, size.y + size.y * 0.16f});
}

// ---- registration ----

void MapManager::DrawElement(Element* e) {
    if (!e) return;
    std::string key = e->GetKey();
    // A piece under a brick is registered but not switched on, since the brick must be hit first.
    if (!dictBrick.count(key)) QxTool::QxExtension::SetActiveSafe(&e->gameObject(), true);
    // The piece registered first keeps the cell; the later one is switched off and not entered in
    // dictOther.
    if (dictOther.count(key)) {
        engine::Log::Warning("Mutip Element on pos:" + key, e);
        e->gameObject().SetActive(false);
    } else {
        dictOther.emplace(key, e);
    }
    RemoveEmptyKey(key);
}

void MapManager::AddOtherToPool(Element* ele) {
    if (!ele) return;
    ele->gameObject().SetActive(false);
    std::string key = ele->GetKey();
    auto it = dictOther.find(key);
    // The pointer is compared as well as the key, so a piece that no longer owns the cell cannot
    // unregister the one that does.
    if (it != dictOther.end() && it->second == ele)
        dictOther.erase(it);
    else
        engine::Log::Error("当前并没有此元素", ele);
    AddEmptyKey(key);
}

void MapManager::AddBrickToPool(Brick* b) {
    std::string key = b->GetKey();
    auto hidden = dictOther.find(key);
    // A covered piece is shown in the brick's place and the cell stays taken; only a brick that
    // covered nothing frees its cell.
    bool hidesSomething = hidden != dictOther.end();
    if (hidesSomething) hidden->second->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
    AddOnce(poolBricks, b);
    dictBrick.erase(key);
    if (!hidesSomething) AddEmptyKey(key);
    // Fever starts with the last brick, after that brick's cell has been settled, so that coins
    // drawn in fever see the current free list.
    if (dictBrick.empty()) FeverManager::EnterFever();
}

void MapManager::AddRandomFoodToPool(FoodRandom* f) {
    f->gameObject().SetActive(false);
    AddOnce(poolRandomFoods, f);
    AddOtherToPool(f);
}

void MapManager::AddFoodToPool(Food* f) {
    AddOnce(poolFoods, f);
    AddOtherToPool(f);
}

void MapManager::AddCoinToPool(Coin* c) {
    AddOnce(poolCoins, c);
    AddOtherToPool(c);
}

Coin* MapManager::DrawCoinByFever(int count) {
    // Asked before a cell is drawn, because GetAnEmptyPos has no way to report a full board.
    if (!HasEmptyPos()) {
        engine::Log::Error("no empty Pos");
        return nullptr;
    }
    return DrawCoin(GetAnEmptyPos().GetKey(), count);
}

FoodRandom* MapManager::DrawRandomFood() {
    // Both conditions are tested before anything is taken, so a failed call leaves the pool and
    // the random numbers untouched. Null makes OnMaxFrame keep the debt.
    if (poolRandomFoods.empty() || !HasEmptyPos()) return nullptr;
    FoodRandom* f = TakeFirst(poolRandomFoods);
    f->Init(GetAnEmptyPos());
    DrawElement(f);
    return f;
}

// ---- queries ----

Element* MapManager::GetElement(AxisPos pos) {
    std::string key = pos.GetKey();
    // The order decides what is hit: a free cell gives null, a cell beyond the border gives the
    // edge, and a brick comes before the piece it covers. A cell that is neither free nor
    // registered, such as one the snake stands on, gives null with a log line.
    if (IsEmptyKey(key)) return nullptr;
    if (IsOutEdge(pos)) return edge.get();
    if (auto it = dictBrick.find(key); it != dictBrick.end()) return it->second;
    if (auto it = dictOther.find(key); it != dictOther.end()) return it->second;
    engine::Log::Info("当前位置不为空，但emptyPosKey没有此值 - " + key);
    return nullptr;
}

Brick* MapManager::GetBrick(AxisPos pos) {
    auto it = dictBrick.find(pos.GetKey());
    return it == dictBrick.end() ? nullptr : it->second;
}

std::vector<Brick*> MapManager::GetBricks(const AxisPos* poses, size_t count) {
    std::vector<Brick*> out;
    // The result follows the order of `poses` and skips cells without a brick; a position given
    // twice yields its brick twice.
    for (size_t i = 0; i < count; ++i)
        if (Brick* b = GetBrick(poses[i])) out.push_back(b);
    return out;
}

std::vector<Brick*> MapManager::GetAllBricks() const {
    std::vector<Brick*> out;
    out.reserve(dictBrick.size());
    for (const auto& [key, b] : dictBrick)
        out.push_back(b);
    // A stable order (by cell) keeps seeded runs replayable whatever the map's own order.
    std::sort(out.begin(), out.end(), [](const Brick* a, const Brick* b) {
        AxisPos pa = a->GetAxisPos(), pb = b->GetAxisPos();
        return pa.yPos != pb.yPos ? pa.yPos < pb.yPos : pa.xPos < pb.xPos;
    });
    return out;
}

std::vector<Element*> MapManager::GetItemAndFood(const AxisPos* poses, size_t count) {
    std::vector<Element*> out;
    for (size_t i = 0; i < count; ++i) {
        std::string key = poses[i].GetKey();
        // A piece under a brick is out of reach, so it is left out until the brick is gone.
        if (dictBrick.count(key)) continue;
        auto it = dictOther.find(key);
        if (it != dictOther.end() && IsFoodLike(it->second)) out.push_back(it->second);
    }
    return out;
}

std::vector<Element*> MapManager::GetAllItemAndFood() const {
    std::vector<Element*> out;
    for (const auto& [key, e] : dictOther)
        if (!dictBrick.count(key) && IsFoodLike(e)) out.push_back(e);
    // Sorted like GetAllBricks, by y and then by x, so (5, 0) comes before (0, 1) whatever order
    // the map has.
    std::sort(out.begin(), out.end(), [](const Element* a, const Element* b) {
        AxisPos pa = a->GetAxisPos(), pb = b->GetAxisPos();
        return pa.yPos != pb.yPos ? pa.yPos < pb.yPos : pa.xPos < pb.xPos;
    });
    return out;
}

bool MapManager::HasStarOrDoor(AxisPos ap) const {
    // Compares stored positions and ignores whether the objects are active, so a door or star
    // hidden under a brick counts too.
    if (door && door->curAxisPos == ap) return true;
    for (const auto& s : {star01, star02, star03})
        if (s && s->curAxisPos == ap) return true;
    return false;
}

bool MapManager::IsOutEdge(AxisPos pos) const {
    // Without an edge object no position counts as outside.
    return edge && edge->IsOutRange(pos);
}

// ---- snake cells ----

void MapManager::AddSnakePos(AxisPos ap) {
    // The list runs from the oldest cell to the newest: with A, B, C, D listed, entering B again
    // gives A, C, D, B.
    auto listed = std::find(snakeCells.begin(), snakeCells.end(), ap);
    if (listed != snakeCells.end()) {
        // Entered again, the cell is the newest of the window: left where it was, it would be the next one
        // handed back as free while the head stands on it (after a ram, or on a loop of a short snake), and
        // food or an item could land under the snake.
        std::rotate(listed, listed + 1, snakeCells.end());
        return;
    }
    snakeCells.push_back(ap);
    EraseEmptySlot(CellIndex(ap));
}

void MapManager::RemoveSnakePos(int bodyCount) {
    const int n = static_cast<int>(snakeCells.size());
    // A cell is given back only when more than bodyCount + 1 are listed. With a body of 3, five
    // cells release the oldest and four release none, so a snake that has just grown keeps its
    // tail cell. One call frees one cell at most.
    if (n < 2 || bodyCount + 1 >= n) return;
    const AxisPos cell = snakeCells.front();
    snakeCells.erase(snakeCells.begin());
    const int i = CellIndex(cell);
    // A cell that is already on the free list is not pushed again, as PushEmptyCell must not list
    // it twice.
    if (i < 0)
        PushEmptyKey(cell.GetKey());  // off the board: told
    else if (mEmptySlot[static_cast<size_t>(i)] < 0)
        PushEmptyCell(i, cell.GetKey());
}

void MapManager::RemoveItem(Element* item) {
    // The search goes by pointer because the item's own position may no longer match the key it is
    // stored under. It returns right after the erase, which makes the iterator invalid.
    for (auto it = dictOther.begin(); it != dictOther.end(); ++it) {
        if (it->second == item) {
            engine::Log::Info("移除坐标错误的BUG" + it->first, item);
            dictOther.erase(it);
            return;
        }
    }
}

int MapManager::RandomFoodsOnBoard() const {
    int n = 0;
    // The class is tested because FoodRandom reports the general kind ResType::Food. Foods that
    // are switched off, such as those under a brick, are not counted.
    for (const auto& [key, e] : dictOther)
        if (dynamic_cast<const FoodRandom*>(e) && e->gameObject().activeSelf()) ++n;
    return n;
}
