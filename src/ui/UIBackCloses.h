#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

// Marks a piece laid over the current panel that the back key closes first (a popup, a drawer): while it
// shows, one press of the back key closes it and does nothing more. Of several, the last one shown goes
// first.
class UIBackCloses : public engine::Component {
  public:
    // Closes the piece: the scene binds what its own close button does.
    engine::Event<> eventClose;

    // The piece the back key closes now, or null when none shows.
    static UIBackCloses* Top();
    void Close() { eventClose.Raise(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
