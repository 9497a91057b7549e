#pragma once

#include <vector>

#include "game/board/AxisPos.h"
#include "game/flow/E_FailReason.h"
#include "game/snake/ISnakeScaleToDoor.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Image;
}
class SnakeBody;
class TimedAura;
struct _StructChar;

// The one moving actor of a level: its logical cell, its direction, the queue of turns asked for, the chain
// of body segments, and the frame-counted pace from cell to cell. A cell takes maxFrame + 1 frames; the
// logical cell changes on the check frame, ahead of the picture, which glides across the cell and snaps onto
// it at each cell boundary.
class SnakeHead : public engine::Component, public ISnakeScaleToDoor {
  public:
    static constexpr int MaxMutipleFoodEffect = 99;
    static constexpr int MaxExtraLimitCount = 99;
    static constexpr int MaxExtraAttack = 99;

    engine::Ref<engine::Image> imgIcon;
    SnakeBody* bodyBegin = nullptr;
    SnakeBody* bodyEnd = nullptr;
    AxisDir curDir = AxisDir::NONE;
    AxisDir tmpDir = AxisDir::NONE;
    std::vector<AxisDir> listNextDir;
    int bodyCount = 0;
    int extendCount = 0;
    AxisPos preAxisPos;
    AxisPos curAxisPos;
    float nextRotate = 0.0f;
    int frame = -1;
    int curFrame = 0;
    int maxFrame = 0;
    bool isEnterDead = false;
    float deadWaitTime = 0.0f;
    int multipleFoodEffect = 0;
    int extraLimitCount = 0;
    int extraAtk = 0;
    // The timed auras that items switch on (the items' lightning and magnet), and the shield aura that
    // nothing switches on.
    engine::Ref<TimedAura> lightning;
    engine::Ref<TimedAura> magnet;
    engine::Ref<engine::Component> shield;

    AxisDir nextDir() const;
    float speed() const { return 128.0f / static_cast<float>(maxFrame); }
    engine::Vec3 centerWorldPos() const;
    static _StructChar CurCharInfo();
    static int maxDefaultFrame();
    static int minDefaultFrame();
    static int checkFrame();
    AxisPos lastPathPos() const;
    int MutipleValue() const { return multipleFoodEffect; }
    int ExtraAtk() const { return extraAtk; }

    void Init(AxisPos pos, int len);
    void UpdateEvent();
    void SwitchNextDir(AxisDir d);
    void Reset();
    void SubCount();
    void ToDoor();
    void AddExtendBody(int count) { extendCount += count + multipleFoodEffect; }
    void AddExtraAtk(int value);
    void AddItemLightning(float time);
    void AddItemMagnet(float time);
    void AddFoodEffect(int count);
    void AddItemLimitCount(int count);
    void OnDead(E_FailReason reason = E_FailReason::None);
    void ScaleToDoor(int cur, int max) override;
    void ScaleToDoorByBetween(int, int) override {}
    static SnakeBody* GetBody(SnakeBody* begin, int index);

  protected:
    void Start() override;

  private:
    void ChangeCurDir();
    void RefreshSpeed();
    bool CheckDead();
    // What blocks the step into `p`: the board's edge, a brick with no segment left to pay the ram, the body.
    E_FailReason BlockedBy(AxisPos p) const;
    bool IsDeadCollisionByBrick(AxisPos p) const;
    bool IsDeadCollisionBySelf(AxisPos p) const;
    void UpdateAxisPos();
    void OnCollision();
    void ExtendBody();
    void UpdateLocalPos(float step);
    void OnItemUse();
    void UpdateByItems();
    void ResetItem();
    void AddPath(AxisDir d);
    void RemovePath();
    void ClearPath();
    engine::Vec3 IconWorldPos() const;

    // The frame of a cell's step at which the head checks what it has entered, read at each new snake
    // rather than looked up by name every frame.
    int mCheckFrame = 0;
};
