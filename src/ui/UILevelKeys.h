#pragma once

#include "platform/Component.h"

class UILevelCtrl_SmallScorll;

// The level tiles of the start screen by keyboard (the part list layout, on its panel): the arrow keys move a
// highlight over the ten tiles of the part in view, five to a row, on to the previous or the next part past
// the first or the tenth tile, and Enter presses the highlighted tile as a tap would (an open level starts, a
// locked one says so). The first key only shows the highlight, on the newest open level of the part in view,
// where it goes again whenever another part comes into view or the screen shows again. The keys count only
// while the start screen shows, with no dialog, drawer or full-screen ad over it.
class UILevelKeys : public engine::Component {
  public:
    // The level selection has just shown a part (another one, or the same again as the screen came back):
    // the highlight goes to its newest open level, or to its first tile when none is open.
    void FocusNewest(const UILevelCtrl_SmallScorll& list);

  protected:
    void Update() override;

  private:
    bool Listening() const;
    void Draw(const UILevelCtrl_SmallScorll& list) const;

    // The tile highlighted, 1 to 10, and whether the highlight shows (from the first key on).
    int mFocus = 1;
    bool mShown = false;
};
