/*
 * Runs the snake's head on a repeating count of frames: UpdateEvent takes over the next direction
 * at frame 0, tests the way ahead at the check frame and otherwise glides the picture along. Turns
 * enter through SwitchNextDir and wait in listNextDir, mirrored by the markers of SnakePath, until
 * ChangeCurDir uses one at a cell boundary. Growth is deferred in the same way: extendCount is a
 * debt that ExtendBody pays off one segment per cell. A blocked step suspends the count through
 * isEnterDead, which leaves the player a short time to turn away before OnDead.
 */
#include "game/snake/SnakeHead.h"

#include <algorithm>

#include "framework/ActivePoolManager.h"
#include "framework/SoundManager.h"
#include "game/board/Element.h"
#include "game/board/MapManager.h"
#include "game/data/GlobalParms.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SObj_Char.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakePath.h"
#include "game/snake/TimedAura.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/Time.h"

int SnakeHead::maxDefaultFrame() {
    return GlobalParms::GetInt("charMaxFrame");
}
int SnakeHead::minDefaultFrame() {
    return GlobalParms::GetInt("charMinFrame");
}
int SnakeHead::checkFrame() {
    return GlobalParms::GetInt("charCheckFrame");
}
_StructChar SnakeHead::CurCharInfo() {
    return SnakeCtrl::GetCurCharInfo();
}

// tmpDir outranks the queue. SubCount empties the queue when it sets tmpDir, and queueing a turn
// clears tmpDir again.
AxisDir SnakeHead::nextDir() const {
    if (tmpDir != AxisDir::NONE) return tmpDir;
    if (!listNextDir.empty()) return listNextDir.front();
    return curDir;
}

engine::Vec3 SnakeHead::centerWorldPos() const {
    const engine::GameObject& go = gameObject();
    return go.childCount() > 0 ? go.GetChild(0)->position() : go.position();
}

engine::Vec3 SnakeHead::IconWorldPos() const {
    return imgIcon ? imgIcon->gameObject().position() : centerWorldPos();
}

// Walks the queue from the logical cell, one cell per queued direction; with an empty queue the
// result is curAxisPos itself.
AxisPos SnakeHead::lastPathPos() const {
    AxisPos p = curAxisPos;
    for (AxisDir d : listNextDir)
        p.SetToNext(d);
    return p;
}

SnakeBody* SnakeHead::GetBody(SnakeBody* begin, int index) {
    SnakeBody* b = begin;
    for (int i = 0; i < index && b; ++i)
        b = b->next();
    return b;
}

void SnakeHead::Start() {
    Reset();
    bodyCount = 0;
}

// ---- new snake ----

void SnakeHead::Init(AxisPos pos, int len) {
    preAxisPos = curAxisPos = pos;
    pos.Adjust(gameObject());
    _StructChar character = CurCharInfo();
    if (imgIcon) imgIcon->sprite(engine::Sprites::Get(character.head));
    Reset();
    // Has to follow Reset, which zeroes the debt. With len 3 and a bodyLength of 2 the snake
    // starts as a bare head and gains its five segments at one per cell.
    extendCount = len + character.bodyLength;
    // A new snake is not blocked. Left over from a snake that died waiting, the flag would send the first
    // turn request down the escape path and the old wait time would kill a new snake whose first step is
    // blocked on its very first frame.
    isEnterDead = false;
    deadWaitTime = 0.0f;
}

void SnakeHead::Reset() {
    curFrame = 0;
    maxFrame = maxDefaultFrame();
    mCheckFrame = checkFrame();
    curDir = AxisDir::NONE;
    ClearPath();
    tmpDir = AxisDir::NONE;
    nextRotate = 0.0f;
    if (imgIcon) imgIcon->gameObject().localRotation(0.0f);
    // DeleteBody on the first segment has to deal with the whole chain, because both ends are
    // forgotten right after.
    if (bodyBegin) bodyBegin->DeleteBody();
    bodyBegin = bodyEnd = nullptr;
    bodyCount = 0;
    extendCount = 0;
    ResetItem();
}

void SnakeHead::ResetItem() {
    multipleFoodEffect = 0;
    extraLimitCount = 0;
    extraAtk = 0;
    if (lightning) lightning->Hide();
    if (magnet) magnet->Hide();
}

// ---- the frame step ----

void SnakeHead::UpdateEvent() {
    if (isEnterDead) {
        CheckDead();
        return;
    }
    ++curFrame;
    if (curFrame == maxFrame) {
        if (FlowManager* flow = FlowManager::TryInstance()) flow->OnMaxFrame();
    } else if (curFrame > maxFrame) {
        curFrame = 0;
    }
    if (curDir == AxisDir::NONE) {
        frame = -1;
        return;
    }
    if (frame == -1) {
        // After the first turn request the snake waits for the start of a cycle.
        if (curFrame != 1) return;
        frame = 1;
    } else {
        frame = curFrame;
        // Frame 0 makes no glide step: ChangeCurDir snaps the head onto its cell, and the next
        // maxFrame frames cover the 128 units to the following one. The pace is renewed here
        // because a maxFrame changed in mid-cell would make the steps add up to more or less than
        // a cell.
        if (curFrame == 0) {
            ChangeCurDir();
            RefreshSpeed();
            OnItemUse();
            if (bodyBegin) bodyBegin->PosUpdate(speed(), IconWorldPos(), curFrame, maxFrame);
            UpdateByItems();
            return;
        }
    }
    if (curFrame == mCheckFrame && !CheckDead()) {
        // The move comes before the growth, since a first segment is placed in the cell behind
        // curAxisPos, which is then the one the head has just left.
        UpdateAxisPos();
        OnCollision();
        if (extendCount >= 1) {
            ExtendBody();
            extendCount -= 1;
        }
        if (MapManager* map = MapManager::instance()) {
            // Comes last because SubCount and ExtendBody change curAxisPos and bodyCount; the map
            // must be given the values that hold after them.
            map->AddSnakePos(curAxisPos);
            map->RemoveSnakePos(bodyCount);
        }
    }
    if (!isEnterDead) UpdateLocalPos(speed());
    UpdateByItems();
}

void SnakeHead::UpdateLocalPos(float step) {
    engine::Vec3 p = gameObject().localPosition();
    AxisPos s = StepOf(curDir);
    p.x += s.xPos * step;
    p.y += s.yPos * step;
    gameObject().localPosition(p);
    if (curDir != AxisDir::NONE && bodyBegin) bodyBegin->PosUpdate(step, IconWorldPos(), curFrame, maxFrame);
}

void SnakeHead::ChangeCurDir() {
    // Called before curDir changes, so the first segment gets the direction in which the head
    // crossed the last cell.
    if (bodyBegin) bodyBegin->ChangeDirection(curDir);
    AxisDir next = nextDir();
    if (next != curDir) {
        curDir = next;
        // Also reached when the new direction came from tmpDir; the queue is then empty and
        // RemovePath leaves it so.
        RemovePath();
    }
    if (imgIcon) {
        nextRotate = AxisPos::GetRotate(curDir);
        imgIcon->gameObject().localRotation(nextRotate);
    }
    // Puts the picture exactly on the logical cell, so rounding in the glide steps cannot build up
    // from cell to cell.
    curAxisPos.Adjust(gameObject());
}

void SnakeHead::RefreshSpeed() {
    // Every three full segments take one frame off a cell: 7 segments give 7 / 3 = 2 frames fewer.
    // The check frame must not exceed the smallest maxFrame reached here, or the counter would
    // wrap before the check and the head would stop advancing.
    maxFrame = std::max(maxDefaultFrame() - bodyCount / 3, minDefaultFrame());
}

void SnakeHead::OnItemUse() {
    if (lightning && lightning->lifeTime > 0.0f) lightning->OnUse();
    if (magnet && magnet->lifeTime > 0.0f) magnet->OnUse();
}

// UpdateEvent returns before this call while the snake waits blocked or has not started, so the
// auras lose no time then.
void SnakeHead::UpdateByItems() {
    if (lightning && lightning->lifeTime > 0.0f) lightning->OnUpdate();
    if (magnet && magnet->lifeTime > 0.0f) magnet->OnUpdate();
}

// ---- blocking and collisions ----

E_FailReason SnakeHead::BlockedBy(AxisPos p) const {
    MapManager* map = MapManager::instance();
    if (map && map->IsOutEdge(p)) return E_FailReason::Edge;
    if (IsDeadCollisionByBrick(p)) return E_FailReason::Brick;
    if (IsDeadCollisionBySelf(p)) return E_FailReason::Body;
    return E_FailReason::None;
}

// Tests the cell ahead, not the one the head is in. Each blocked frame adds its duration to
// deadWaitTime, and death comes only once the sum exceeds the configured limit; a single free test
// sets the sum back to zero.
bool SnakeHead::CheckDead() {
    const E_FailReason blocked = BlockedBy(curAxisPos.GetNextPos(curDir));
    if (blocked != E_FailReason::None) {
        deadWaitTime += engine::Time::deltaTime();
        if (deadWaitTime > GlobalParms::GetFloat("deadWaitTime")) OnDead(blocked);
        isEnterDead = true;
        return true;
    }
    deadWaitTime = 0.0f;
    isEnterDead = false;
    return false;
}

// A brick blocks only a bare head. With a segment left the head may enter the brick's cell, and
// OnCollision passes the matter to the element there.
bool SnakeHead::IsDeadCollisionByBrick(AxisPos p) const {
    MapManager* map = MapManager::instance();
    return bodyCount == 0 && map && map->GetBrick(p) != nullptr;
}

// A head that does not reverse needs at least four steps to return to a cell of the grid, so the
// test begins with the fourth segment, index 3, and shorter bodies are exempt.
bool SnakeHead::IsDeadCollisionBySelf(AxisPos p) const {
    if (bodyCount < 4) return false;
    SnakeBody* fourth = GetBody(bodyBegin, 3);
    return fourth && fourth->IsAxisPos(p);
}

void SnakeHead::UpdateAxisPos() {
    preAxisPos = curAxisPos;
    curAxisPos.SetToNext(curDir);
    if (bodyBegin) bodyBegin->UpdateAxisPos();
}

void SnakeHead::OnCollision() {
    // Repeated after the move, because the body has moved too since BlockedBy looked. A hit
    // returns early, so the element in the cell is not triggered by a dead snake.
    if (IsDeadCollisionBySelf(curAxisPos)) {
        engine::Log::Info("撞到了自身");
        OnDead(E_FailReason::Body);
        return;
    }
    MapManager* map = MapManager::instance();
    if (Element* element = map ? map->GetElement(curAxisPos) : nullptr) element->OnPlayerCollion();
}

// Pays for a ram with the first segment: the head falls back to that segment's place, cell and
// direction, and the segment leaves the chain. Queued turns are dropped because they were planned
// from the cell the head has lost.
void SnakeHead::SubCount() {
    if (bodyCount <= 0) {
        // A ram with no segment left to pay for it.
        OnDead(E_FailReason::Brick);
        return;
    }
    ClearPath();
    AxisDir before = curDir;
    SnakeBody* first = bodyBegin;
    // The puff of a ram shows where the head meets the brick: between the brick's cell and the one the head
    // falls back to.
    if (auto* pools = QxTool::ActivePoolManager::TryInstance()) {
        if (engine::GameObject* puff = pools->Spawn("Path")) {
            engine::Vec3 a = curAxisPos.GetPos();
            engine::Vec3 b = first->curAxisPos.GetPos();
            // Averages the two cells and adds half of the 128-unit cell on both axes: x positions
            // of 128 and 256 give 192 + 64 = 256.
            engine::Vec3 contact{(a.x + b.x) * 0.5f + 64.0f, (a.y + b.y) * 0.5f + 64.0f, 0.0f};
            engine::GameObject* board = gameObject().parent();
            puff->position(board ? board->TransformPoint(contact) : contact);
        }
    }
    gameObject().localPosition(first->gameObject().localPosition());
    curAxisPos = first->curAxisPos;
    bodyCount -= 1;
    curDir = first->dir;
    bodyBegin = first->next();
    // Cut loose first, so that deleting this segment leaves alone the rest of the chain, which now
    // hangs on bodyBegin.
    first->next(nullptr);
    first->DeleteBody();
    // Unless the player steers, the head turns back toward the brick at the next boundary.
    if (before != curDir) tmpDir = before;
    if (!bodyBegin) bodyEnd = nullptr;
}

void SnakeHead::ExtendBody() {
    if (!SnakeCtrl::instance) return;
    SnakeBody* b = SnakeCtrl::instance->GetNewBody();
    if (!b) return;
    // Clears any link the segment still carries, as it becomes the end of the chain.
    b->next(nullptr);
    if (!bodyBegin) {
        bodyBegin = b;
        float rot = imgIcon ? imgIcon->gameObject().localRotation() : 0.0f;
        // The first segment takes the cell behind the head but the head's present picture
        // position; later ones copy both from the current tail.
        b->SetPosAndRot(curAxisPos.GetBackPos(curDir), gameObject().localPosition(), rot);
    } else {
        b->SetPosAndRot(*bodyEnd);
        bodyEnd->next(b);
    }
    bodyEnd = b;
    bodyCount += 1;
}

// ---- turns ----

void SnakeHead::SwitchNextDir(AxisDir d) {
    AxisDir a = listNextDir.empty() ? curDir : listNextDir.back();
    // Compared with the last queued turn, not with curDir: while moving Right with Up queued, Left
    // is accepted and completes a U-turn, but Down is refused.
    if (IsOpposite(d, a)) return;
    if (listNextDir.empty() && imgIcon) imgIcon->gameObject().localRotation(AxisPos::GetRotate(d));
    if (isEnterDead) {
        // While blocked, a turn takes effect at once unless the body lies that way. If the new
        // cell is free, the next frame ends the wait and the one after it is the check frame,
        // which makes the move.
        if (!bodyBegin || !bodyBegin->IsAxisPos(curAxisPos.GetNextPos(d))) {
            ClearPath();
            curDir = d;
            // One frame before the check frame, however many requests come during the wait: counting back
            // once per request would run the counter past a cell boundary, which hands the new direction to
            // the first segment and tears the body away from the head.
            curFrame = checkFrame() - 1;
        }
    } else if (d == a) {
        // Asking for the direction already held cancels the turn back that SubCount left in
        // tmpDir.
        tmpDir = AxisDir::NONE;
    } else if (curDir != AxisDir::NONE) {
        AddPath(d);
        tmpDir = AxisDir::NONE;
    } else {
        curDir = d;
    }
    nextRotate = AxisPos::GetRotate(d);
}

void SnakeHead::AddPath(AxisDir d) {
    listNextDir.push_back(d);
    AxisPos cell = lastPathPos();
    // Before the check frame curAxisPos is still the cell being left, so the step under way is
    // added. Moving Right with an empty queue, a request for Up then marks the cell one to the
    // right and one up.
    if (curFrame < checkFrame()) cell.SetToNext(curDir);
    SnakePath::Add(cell);
}

void SnakeHead::RemovePath() {
    if (!listNextDir.empty()) listNextDir.erase(listNextDir.begin());
    SnakePath::Remove();
}

void SnakeHead::ClearPath() {
    listNextDir.clear();
    SnakePath::Clear();
}

// ---- counters raised by items ----

void SnakeHead::AddExtraAtk(int value) {
    extraAtk = std::min(extraAtk + value, MaxExtraAttack);
}

void SnakeHead::AddItemLightning(float time) {
    if (lightning) lightning->Init(time);
}

void SnakeHead::AddItemMagnet(float time) {
    if (magnet) magnet->Init(time);
}

void SnakeHead::AddFoodEffect(int count) {
    multipleFoodEffect = std::min(multipleFoodEffect + count, MaxMutipleFoodEffect);
}

void SnakeHead::AddItemLimitCount(int count) {
    for (int i = 0; i < count; ++i) {
        // At the cap neither the count nor the food grows: starting from 98, a count of 3 adds one
        // and draws one food.
        if (extraLimitCount > MaxExtraLimitCount - 1) continue;
        extraLimitCount += 1;
        if (MapManager* map = MapManager::instance()) map->DrawRandomFood();
    }
}

// ---- endings ----

void SnakeHead::ToDoor() {
    if (FlowManager* flow = FlowManager::instance()) flow->Success();
}

void SnakeHead::OnDead(E_FailReason reason) {
    if (SnakeCtrl::instance) SnakeCtrl::instance->OnDead(reason);
    QxTool::SoundManager::PlaySound("dead", centerWorldPos());
}

void SnakeHead::ScaleToDoor(int cur, int max) {
    // Shrinks linearly, so 15 of 60 gives 0.75 and cur equal to max gives 0; max must not be zero.
    float s = 1.0f - static_cast<float>(cur) / static_cast<float>(max);
    if (imgIcon) imgIcon->gameObject().localScale({s, s, 0});
}
