#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

struct LevelProof;

// The hint's button ("Show the way") on the failed and the pause panels. It sits on a holder that shows with
// the panel: each time, the button shows only for a level whose proof the game can replay (HintRoute). A tap
// plays the rewarded video, as the success panel's offer does ("Ads is not ready" when none has loaded); once
// a video watched to its end has closed, the level's route starts. After three losses of the level in a row
// the route starts at once, without a video, and the button shows no video sign.
class UIHintButton : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goButton;
    // The video sign on the button, shown while the hint costs a video.
    engine::Ref<engine::GameObject> goVideo;

    void BtnHint();
    // Shows or hides the button for the level being played.
    void Refresh();

  protected:
    void OnEnable() override;
    // Waits for the video's close, then starts the route if it paid.
    void Update() override;

  private:
    // The level being played and its proof, or null.
    int LevelId() const;
    const LevelProof* Proof() const;

    bool mWaiting = false;
    bool mEarned = false;
    int mLevel = 0;
};
