/*
 * Runs a numbered brick from placement to breakage. Rams, lightning and global damage lower
 * `count` and then call Check, which either hands the brick to the map's pool or redraws it; a
 * bomb goes to the pool directly. One hit can take the number below 0, so breakage is tested with
 * <= 0. Effects and sounds are started before the brick is handed over.
 */
#include "game/board/Brick.h"

#include <string>

#include "framework/SoundManager.h"
#include "game/board/MapManager.h"
#include "game/flow/FxManager.h"
#include "game/snake/SObj_Char.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace {
void ShowBomb(engine::Vec3 at) {
    if (FxManager* fx = FxManager::TryInstance()) fx->ShowBrickBomb(at);
}
}  // namespace

void Brick::Init(const ElementInfo& value) {
    Element::Init(value);
    count = value.parm;
    RefreshCount();
    RefreshColor();
}

void Brick::RefreshCount() {
    if (txtCount) txtCount->text(std::to_string(count));
}

void Brick::RefreshColor() {
    if (!imgIcon) return;
    // Without a map the last colour stays in use.
    if (MapManager* map = MapManager::instance()) color = map->GetBrickColor(count);
    imgIcon->color(color);
}

void Brick::Check() {
    if (count <= 0) {
        AddToPool();
    } else {
        RefreshCount();
        RefreshColor();
    }
}

void Brick::AddToPool() {
    if (MapManager* map = MapManager::instance()) map->AddBrickToPool(this);
}

void Brick::OnPlayerCollion() {
    SnakeHead* head = SnakeCtrl::Head();
    if (head) head->SubCount();
    // With an extra attack of 2 and a character attack of 1 the damage is 4, so a brick of 3 ends
    // at -1 and breaks. Without a head only the head's share is left out.
    int damage = 1 + (head ? head->ExtraAtk() : 0) + SObj_Char::GetCurrent().GetAttack();
    count -= damage;
    if (count <= 0) {
        ShowBomb(centerPos());
        QxTool::SoundManager::PlaySound("brick_broke", centerPos());
    } else {
        QxTool::SoundManager::PlayRangeSound("strike_brick", centerPos());
    }
    Check();
}

void Brick::OnCollision() {
    engine::Log::Info("On Collision Brick");
}

void Brick::OnBomb() {
    QxTool::SoundManager::PlaySound("brick_broke", centerPos());
    ShowBomb(centerPos());
    AddToPool();
}

void Brick::OnLightning() {
    int a = engine::Random::Range(1, 3);
    count -= a;
    // A brick that breaks shows no loss text; the lightning effect below appears either way.
    if (count > 0)
        if (FxManager* fx = FxManager::TryInstance())
            fx->ShowTextEnerge(centerPos(), "-" + std::to_string(a));
    if (FxManager* fx = FxManager::TryInstance()) fx->ShowLightningAttack(centerPos());
    Check();
}

void Brick::OnGlobalCrash(int harm) {
    count -= harm;
    if (count <= 0) ShowBomb(centerPos());
    Check();
}

// Skips Check, so the brick is redrawn but not broken here, whatever the sign of `c`.
void Brick::OnSelfIncrease(int c) {
    count += c;
    RefreshColor();
    RefreshCount();
}
