#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/QxTweener.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace QxTool {

// What a play does with a target that is switched off.
enum class EnableCondition : int { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };
// Whether the target is switched off once its tweens have played.
enum class DisableCondition : int { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

// Plays every tweener of one group on a target (and its children) together and reports once when they have
// all finished: how a panel slides in on show and out on hide.
class QxPlayTween : public engine::Component {
  public:
    // The play-tween whose finish is being reported; null otherwise.
    static inline QxPlayTween* current = nullptr;

    // Its own object when unset.
    engine::Ref<engine::GameObject> tweenTarget;
    int tweenGroup = 0;
    Direction playDirection = Direction::Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    engine::Event<> onFinished;
    // Called (without an argument) once, when the tweens of the next play have all finished, then cleared.
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Puts the first tweener on the target back to its start.
    void ResetToBeginning();
    // Tweeners of the group still running from the last play.
    int activeCount() const { return mActive; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    struct Listening {
        engine::Ref<QxTweener> tween;
        engine::Event<>::Token token = 0;
    };
    engine::GameObject* target() const;
    void Listen(QxTweener* tw);
    void OnTweenFinished();

    std::optional<std::vector<engine::Ref<QxTweener>>> mTweens;
    std::vector<Listening> mListening;
    int mActive = 0;
};

}  // namespace QxTool
