/*
 * Draws one character entry and plays its animations and sound. Init takes the model, keeps a copy
 * of its data row and passes it to Refresh, which sets the pictures and texts and ends with the
 * lock state. After that a language change redoes only the ability text, and a purchase only the
 * lock. A tap is dropped while the list's popup is open.
 */
#include "ui/UISnakeItem.h"

#include "framework/EventTools.h"
#include "framework/QxExtension.h"
#include "framework/SoundManager.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResChar.h"
#include "game/snake/SnakeCtrl.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "ui/UISnakeCtrl.h"

void UISnakeItem::Start() {
    QxTool::SubscribeWhileAlive(StaticLanguage::eventOnChange(), this, &UISnakeItem::RefreshText);
}

void UISnakeItem::Init(ModelResChar* m) {
    model = m;
    if (!m) return;
    gameObject().name("Char_" + m->templateID());
    data = m->InfoData();
    Refresh(data);
}

void UISnakeItem::Refresh(const _StructChar& row) {
    if (imgHead) {
        const engine::Sprite* head = engine::Sprites::Get(row.head);
        imgHead->sprite(head);
        // The image takes the size of its sprite, so heads of different proportions are not
        // stretched into one frame.
        if (head)
            imgHead->gameObject().sizeDelta(
                {static_cast<float>(head->width), static_cast<float>(head->height)});
    }
    if (!imgBody.empty() && !imgBodyCenter.empty()) {
        // SetCharBodySkin is given plain pointers, so the references are unwrapped in their order,
        // with an unset one passed as null.
        std::vector<engine::Image*> body;
        std::vector<engine::Image*> between;
        for (auto& img : imgBody)
            body.push_back(img.get());
        for (auto& img : imgBodyCenter)
            between.push_back(img.get());
        SnakeCtrl::SetCharBodySkin(body, between, row);
    }
    if (imgEgg) imgEgg->sprite(engine::Sprites::Get(row.egg));
    if (txtPrice) txtPrice->text(std::to_string(row.price));
    if (txtAbility) txtAbility->text(row.GetAbilityText());
    RefreshVariable();
}

void UISnakeItem::RefreshText() {
    if (txtAbility) txtAbility->text(data.GetAbilityText());
}

bool UISnakeItem::IsUnlock() const {
    return model && model->IsUnlock();
}

void UISnakeItem::RefreshVariable() {
    const bool open = IsUnlock();
    QxTool::QxExtension::SetActiveSafe(goLock.get(), !open);
    QxTool::QxExtension::SetActiveSafe(goUnlock.get(), open);
}

void UISnakeItem::PlayIdle() {
    // The character and its egg have separate animators, and the lock state picks which one plays.
    if (IsUnlock()) {
        if (anim) anim->Play("UIChar_Idle");
    } else if (animLock) {
        animLock->Play("Egg_Idle");
    }
}

void UISnakeItem::PlaySelect() {
    if (IsUnlock()) {
        if (anim) anim->Play("UIChar_Select");
    } else if (animLock) {
        animLock->Play("Egg_Shake");
    }
}

void UISnakeItem::PlayUse() {
    if (anim) anim->Play("UIChar_Selected");
}

void UISnakeItem::PlaySound() {
    if (!IsUnlock() || data.sound.empty()) return;
    const float now = engine::Time::time();
    // A tap 0.4 seconds after the last sound is silent. timeSound moves only when a sound is
    // played, so silent taps do not lengthen the wait.
    if (now - timeSound <= 1.0f) return;
    timeSound = now;
    QxTool::SoundManager::PlaySound(data.sound, gameObject().position(), 0.0f, 0.0f, 0.0f);
}

void UISnakeItem::OnClickBuyOrSelect() {
    UISnakeCtrl* ctrl = UISnakeCtrl::TryInstance();
    if (!ctrl || ctrl->IsBusy()) return;
    ctrl->SelectSnake(this);
    PlaySound();
}
