#pragma once

#include "game/board/Element.h"
#include "game/board/TimedLife.h"
#include "platform/Animator.h"

class ModelResItem;

// A power-up on a free cell for a limited time; the snake takes it by entering its cell. The item objects are
// a fixed set in the scene, one per type, reused every time an item of that type is placed.
class Item : public Element {
  public:
    enum class Type : int {
        CrossHair = 100001,
        ForcePotion = 100002,
        BombPotion = 100003,
        Cross = 100004,
        SuperFood = 100005,
        Shiled = 100006,
        Lightning = 100007,
        GlobalCrash = 100008,
        Magnet = 100009,
        FoodEffectMultiple = 100010,
        ItemLimitCount = 100011,
        CollectAll = 100012,
        BigCoin = 100013,
    };

    AxisPos curAxisPos{0, 0};
    bool hasLiftTime = true;
    Type iTp = Type::CrossHair;
    TimedLife life;
    // The item's row of the item table, fetched when the item is taken; null for the types without a row.
    const ModelResItem* model = nullptr;

    engine::Animator* anim();
    void Init(AxisPos pos);
    void Init(const ElementInfo& info) override { Init(info.pos); }
    ResType ElementType() const override { return ResType::Item; }
    AxisPos GetAxisPos() const override { return curAxisPos; }
    // One frame of the item's life on the board.
    void UpdateEvent();
    // Taken: the effect, the tip, off the board. An item that already left the board only cleans up the
    // board's stale entry.
    void OnCollision() override;
    // Off the board, back to the spawner.
    void Pool();
    // The pick-up text at the item's place; none for a type without a table row.
    void ShowTip(Type t);
    // The strength of the taken item: its row's value at the player's upgrade level, 0 without a row.
    int value() const;

  private:
    void ApplyEffect();
    engine::Ref<engine::Animator> mAnimPlayer;
    bool mAnimLooked = false;
};

const char* ToString(Item::Type t);
