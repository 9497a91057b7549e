/*
 * Runs an item from its placing on a cell to its return to the spawner. Init places and shows it
 * and starts its lifetime, which UpdateEvent steps. It leaves either when that time runs out,
 * without effect, or through OnCollision, which fetches the table row, applies the effect and
 * shows the tip. Both ways end in Pool, which hides the object and hands it to ItemCreater for
 * reuse.
 */
#include "game/items/Item.h"

#include <string>

#include "game/board/MapManager.h"
#include "game/data/StaticResItem.h"
#include "game/flow/FxManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/items/ItemCreater.h"
#include "game/items/ItemEffects.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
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
    // The flag also remembers a search that found nothing, so an item without an animator is not
    // searched again on every frame.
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
    if (!hasLiftTime || !gameObject().activeInHierarchy()) return;
    // Pool takes the item out of ItemCreater's curItems, so that list can shrink during this call;
    // its caller walks it by index for that reason.
    if (life.Step(anim())) Pool();
}

int Item::value() const {
    return model ? model->Value() : 0;
}

void Item::OnCollision() {
    // No effect is applied here, so an item already taken cannot pay a second time.
    if (!gameObject().activeSelf()) {
        engine::Log::Info("此道具已经回收，但是仍然进行了碰撞");
        if (MapManager* map = MapManager::instance()) map->RemoveItem(this);
        return;
    }
    // The row's key is the type's number as text, so BigCoin looks up "100013". It is fetched
    // before anything else because value, ApplyEffect and ShowTip all read it; when it is null the
    // item is still used up, with neither effect nor tip.
    model = StaticResItem::GetModel(std::to_string(static_cast<int>(iTp)));
    if (iTp == Type::CollectAll) {
        // The collect-all leaves the board first, so that it is not among what it collects.
        ShowTip(iTp);
        // Pool makes the object inactive, and ItemEffects::CollectAll passes over inactive
        // elements, so this call cannot come back to the same item.
        Pool();
        ApplyEffect();
        return;
    }
    ApplyEffect();
    ShowTip(iTp);
    Pool();
}

void Item::ApplyEffect() {
    // The types without a table row (BombPotion, Cross, Shiled) have no strength and no effect.
    if (!model) return;
    const int v = value();
    // The head may be missing; the effects that need it are then skipped, but the item is still
    // pooled.
    SnakeHead* head = SnakeCtrl::Head();
    switch (iTp) {
        case Type::CrossHair:
            ItemEffects::CrossHairs(centerPos(), v);
            break;
        case Type::ForcePotion:
            if (head) head->AddExtraAtk(v);
            break;
        case Type::SuperFood:
            if (head) head->AddExtendBody(v);
            break;
        case Type::Lightning:
            if (head) head->AddItemLightning(static_cast<float>(v));
            break;
        case Type::GlobalCrash:
            ItemEffects::GlobalCrash(v);
            break;
        case Type::Magnet:
            if (head) head->AddItemMagnet(static_cast<float>(v));
            break;
        case Type::FoodEffectMultiple:
            if (head) head->AddFoodEffect(v);
            break;
        case Type::ItemLimitCount:
            if (head) head->AddItemLimitCount(v);
            break;
        case Type::CollectAll:
            ItemEffects::CollectAll(v);
            break;
        case Type::BigCoin:
            GamePlayManager::AddCoin(v);
            break;
        // These stay without effect even if the table gains a row for them.
        case Type::BombPotion:
        case Type::Cross:
        case Type::Shiled:
            break;
    }
}

void Item::ShowTip(Type t) {
    if (!model) return;
    // The super food's text names the growth actually given: its value plus the head's food bonus.
    SnakeHead* head = SnakeCtrl::Head();
    std::string text =
        t == Type::SuperFood ? model->GetTakeDesc(head ? head->MutipleValue() : 0) : model->TakeDesc();
    if (FxManager* fx = FxManager::TryInstance()) fx->ShowTextEnerge(centerPos(), text);
}

void Item::Pool() {
    // Hidden before the spawner is told, so that activeSelf already marks the item as gone.
    // PoolItem then drops it from the items on the board and restarts the wave timer if it was the
    // last one.
    gameObject().SetActive(false);
    if (ItemCreater* creater = ItemCreater::instance.get()) creater->PoolItem(this);
}
