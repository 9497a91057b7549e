#pragma once

#include <vector>

#include "game/board/AxisPos.h"
#include "game/flow/E_FailReason.h"
#include "game/snake/SObj_Char.h"
#include "game/snake/SwipeTools.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Object.h"

namespace engine {
class Image;
class VisualStateMachine;
}  // namespace engine
class SnakeBody;
class SnakeHead;

// Owns the snake of a level: the head, the pool of body segments, the keys and swipes that steer it, the
// character being played, and the staging of the snake's death.
class SnakeCtrl : public engine::Component {
  public:
    static inline engine::Ref<SnakeCtrl> instance;

    engine::Ref<SnakeHead> head;
    engine::Ref<SnakeBody> templateBody;
    engine::Ref<engine::VisualStateMachine> fsm;
    std::vector<SnakeBody*> curBodys;
    std::vector<SnakeBody*> poolBody;
    engine::KeyCode up = engine::KeyCode::W;
    engine::KeyCode down = engine::KeyCode::S;
    engine::KeyCode left = engine::KeyCode::A;
    engine::KeyCode right = engine::KeyCode::D;
    // The arrow keys steer as well: a desktop player tries them first.
    engine::KeyCode upArrow = engine::KeyCode::Up;
    engine::KeyCode downArrow = engine::KeyCode::Down;
    engine::KeyCode leftArrow = engine::KeyCode::Left;
    engine::KeyCode rightArrow = engine::KeyCode::Right;
    engine::Ref<engine::GameObject> ef_Dead;

    // The head of the snake in play: null without a controller or a head.
    static SnakeHead* Head() { return instance ? instance->head.get() : nullptr; }

    void Init(AxisPos pos, int startLen);
    void UpdateEvent();
    void OnSwipe(SwipeDirection obj);
    SnakeBody* GetNewBody();
    void AddBodyToPool(SnakeBody* body);
    // The snake died, for `reason`: its death is staged and the level is lost.
    void OnDead(E_FailReason reason = E_FailReason::None);
    // The record of the character being played, looked up again at every call.
    static _StructChar GetCurCharInfo();
    static void SetCharBodySkin(engine::Image* img, engine::Image* imgBetween, const _StructChar& skin);
    static void SetCharBodySkin(const std::vector<engine::Image*>& img,
                                const std::vector<engine::Image*>& imgBetween, const _StructChar& skin);

  protected:
    void Awake() override { instance = engine::Ref<SnakeCtrl>(this); }
    void Start() override;
};
