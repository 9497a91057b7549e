#include "framework/QxPlayTween.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Messages.h"

namespace QxTool {

void QxPlayTween::Awake() {
    // Only receivers set once the scene runs are called.
    eventReceiver = engine::Ref<engine::GameObject>();
    callWhenFinished.clear();
}

void QxPlayTween::Start() {
    if (!tweenTarget) tweenTarget = engine::Ref<engine::GameObject>(&gameObject());
}

engine::GameObject* QxPlayTween::target() const {
    return tweenTarget ? tweenTarget.get() : &gameObject();
}

void QxPlayTween::Play(bool forward) {
    mActive = 0;
    engine::GameObject* go = target();
    if (!go->activeInHierarchy()) {
        if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        go->SetActive(true);
    }

    std::vector<QxTweener*> found;
    if (includeChildren)
        go->GetComponentsInChildren<QxTweener>(found);
    else
        go->GetComponents<QxTweener>(found);
    mTweens.emplace();
    Sleep(false);  // to see the tweens through
    for (QxTweener* tw : found)
        mTweens->emplace_back(tw);
    if (found.empty()) {
        if (disableWhenFinished != DisableCondition::DoNotDisable) go->SetActive(false);
        return;
    }

    // All of the group are counted before any plays, so that one that ends at once (no duration) does not
    // report the group finished while the others have not started.
    for (QxTweener* tw : found)
        if (tw->tweenGroup == tweenGroup) ++mActive;
    const bool tweenForward = forward != (playDirection == Direction::Reverse);
    for (QxTweener* tw : found) {
        if (tw->tweenGroup != tweenGroup) continue;
        Listen(tw);
        if (playDirection == Direction::Toggle) {
            tw->Toggle();
        } else {
            if (resetOnPlay || (resetIfDisabled && !tw->enabled())) {
                tw->Play(tweenForward);
                tw->ResetToBeginning();
            }
            tw->Play(tweenForward);
        }
    }
}

void QxPlayTween::Listen(QxTweener* tw) {
    // One handler per tweener, however often the group is played before it finishes.
    std::erase_if(mListening, [](const Listening& l) { return !l.tween; });
    for (const Listening& l : mListening)
        if (l.tween.get() == tw) return;
    engine::Ref<QxPlayTween> self(this);
    auto token = tw->onFinished.Add([self] {
        if (QxPlayTween* p = self.get()) p->OnTweenFinished();
    });
    mListening.push_back({engine::Ref<QxTweener>(tw), token});
}

void QxPlayTween::OnTweenFinished() {
    // The handler is good for one finish of the tweener that reports it.
    QxTweener* finished = QxTweener::current;
    auto it = std::find_if(mListening.begin(), mListening.end(),
                           [finished](const Listening& l) { return l.tween.get() == finished; });
    if (it != mListening.end()) {
        finished->onFinished.Remove(it->token);
        mListening.erase(it);
    }
    if (--mActive != 0 || current) return;
    current = this;
    onFinished.Raise();
    if (eventReceiver && !callWhenFinished.empty()) engine::SendMessage(*eventReceiver, callWhenFinished);
    eventReceiver = engine::Ref<engine::GameObject>();
    current = nullptr;
}

void QxPlayTween::ResetToBeginning() {
    if (auto* tw = target()->GetComponent<QxTweener>()) tw->ResetToBeginning();
}

void QxPlayTween::Update() {
    // Nothing to see through until the next play.
    if (disableWhenFinished == DisableCondition::DoNotDisable || !mTweens) {
        Sleep(true);
        return;
    }
    bool properDirection = true;
    for (const auto& ref : *mTweens) {
        QxTweener* tw = ref.get();
        if (!tw || tw->tweenGroup != tweenGroup) continue;
        if (tw->enabled()) return;  // still playing
        if (static_cast<int>(tw->direction()) != static_cast<int>(disableWhenFinished))
            properDirection = false;
    }
    if (properDirection) target()->SetActive(false);
    mTweens.reset();
    Sleep(true);
}

}  // namespace QxTool
