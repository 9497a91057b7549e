#include "scene/behaviour/PressReaction.h"

#include "framework/TweenScale.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"

void PressReaction::Start() {
    if (!button || !tween) return;
    engine::Ref<PressReaction> self(this);
    button->onClick.Add([self] {
        if (self) self->OnClick();
    });
    tween->onFinished.Add([self] {
        // The punch goes down and comes straight back up.
        if (!self || !self->mPunch || !self->tween) return;
        if (self->tween->direction() == QxTool::Direction::Forward) {
            self->tween->PlayReverse();
        } else {
            self->mPunch = false;
        }
    });
}

void PressReaction::Update() {
    if (!button || !tween) {
        SleepUntilInput();
        return;
    }
    const bool down = engine::PointerInput::pressed() == button.get();
    if (down != mDown) {
        mDown = down;
        mPunch = false;
        tween->Play(down);
    }
    // The pressed button changes only with the finger: nothing to follow until it comes, moves or goes.
    SleepUntilInput();
}

void PressReaction::OnClick() {
    // Only from rest: a press already shows itself, and a punch under way is not restarted.
    if (mDown || !tween || tween->enabled() || tween->tweenFactor() > 0.0f) return;
    mPunch = true;
    tween->PlayForward();
}

void PressReaction::OnDisable() {
    // A button hidden while held shows again at rest.
    mDown = false;
    mPunch = false;
    if (!tween) return;
    tween->tweenFactor(0.0f);
    tween->Sample(0.0f, false);
    tween->enabled(false);
}
