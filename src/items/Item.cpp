/*
 * Carries an item through its stay on the board: Init places and shows it and starts its lifetime,
 * and then either UpdateEvent finds the time used up or OnCollision sees it taken. Both ways end
 * in Pool, which hides the item and hands it to the ItemCreater. The active flag of the game
 * object tells the two states apart.
 */
#include "items/Item.h"

#include "board/MapManager.h"
#include "items/ItemCreater.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

const char* ToString(Item::Type t) {
    switch (t) {
        case Item::Type::CrossHair:
            return "CrossHair";
        case Item::Type::ForcePotion:
            return "ForcePotion";
        case Item::Type::BombPotion:
            return "BombPotion";
        case Item::Type::Cross:
            return "Cross";
        case Item::Type::SuperFood:
            return "SuperFood";
        case Item::Type::Shiled:
            return "Shiled";
        case Item::Type::Lightning:
            return "Lightning";
        case Item::Type::GlobalCrash:
            return "GlobalCrash";
        case Item::Type::Magnet:
            return "Magnet";
        case Item::Type::FoodEffectMultiple:
            return "FoodEffectMultiple";
        case Item::Type::ItemLimitCount:
            return "ItemLimitCount";
        case Item::Type::CollectAll:
            return "CollectAll";
        case Item::Type::BigCoin:
            return "BigCoin";
    }
    return "Item";
}

engine::Animator* Item::anim() {
    // Remembers that the search was made, not just its result, so an item without an animator is
    // not searched again on every frame.
    if (!mAnimLooked) {
        mAnimLooked = true;
        mAnimPlayer =
            engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
    }
    return mAnimPlayer.get();
}

void Item::Init(AxisPos pos) {
    curAxisPos = pos;
    gameObject().localPosition(pos.GetPos());
    gameObject().SetActive(true);
    gameObject().name(std::string(ToString(iTp)) + pos.GetKey());
    life.Begin("itemLifeMinTime", "itemLifeMaxTime");
}

void Item::UpdateEvent() {
    // Without hasLiftTime the item stays until it is taken; a hidden item does not age.
    if (!hasLiftTime || !gameObject().activeInHierarchy()) return;
    if (life.Step(anim())) Pool();
}

void Item::OnCollision() {
    // An item already hidden but still met on the map is only removed from it, with no second
    // effect and no second pooling.
    if (!gameObject().activeSelf()) {
        engine::Log::Info("此道具已经回收，但是仍然进行了碰撞");
        if (MapManager* map = MapManager::instance()) map->RemoveItem(this);
        return;
    }
    ApplyEffect();
    ShowTip(iTp);
    Pool();
}

void Item::ApplyEffect() {
    // The effects of the power-ups come with their own work; taking an item for now only takes it off the
    // board.
}

void Item::ShowTip(Type) {}

void Item::Pool() {
    // Hidden even when there is no ItemCreater, so a spent item neither ages nor takes effect
    // again.
    gameObject().SetActive(false);
    if (ItemCreater* creater = ItemCreater::instance.get()) creater->PoolItem(this);
}
