#pragma once

#include <string>

#include "framework/EventTools.h"
#include "framework/Port.h"
#include "platform/Event.h"
#include "platform/Math.h"

// What the board, the snake and the items ask of the game's flow above them. Each interface is implemented by
// one manager of the flow folder, which links its port (QxTool::Port) to its own accessor.

// The flow of play: the events that pace everything on the board and the moments the pieces report.
class IPlayFlow {
  public:
    virtual ~IPlayFlow() = default;
    // The per-frame event (only while a level plays with time running) and the per-cell event.
    virtual engine::Event<>& UpdateEvent() = 0;
    virtual engine::Event<>& MaxFrameEvent() = 0;
    virtual bool isPlaying() const = 0;
    // Raised after every change of the flow's state: what rests outside play looks again.
    virtual engine::Event<>& StateChangedEvent() = 0;
    // The part (big level) being played.
    virtual int CurBig() const = 0;
    virtual void AddStar() = 0;
    virtual void OnMaxFrame() = 0;
    virtual void Failed() = 0;
    virtual void Success() = 0;
};

// The counters of the run: coins collected in the level.
class IBoardCoins {
  public:
    virtual ~IBoardCoins() = default;
    virtual void _AddCoin(int count) = 0;
    virtual void _ResetGame() = 0;
};

// Fever: the last brick of a level broke.
class IBoardFever {
  public:
    virtual ~IBoardFever() = default;
    virtual void CheckFever() = 0;
};

// The short effects that mark what happens on the board, at world positions.
class IBoardFx {
  public:
    virtual ~IBoardFx() = default;
    virtual void ShowBrickBomb(engine::Vec3 pos) = 0;
    virtual void ShowTextEnerge(engine::Vec3 pos, const std::string& txt) = 0;
    virtual void ShowLightningAttack(engine::Vec3 pos) = 0;
    virtual void ShowCoinCollect(engine::Vec3 pos, const std::string& txt) = 0;
    virtual void ShowCollectFood(engine::Vec3 pos, int count) = 0;
};

// The camera, placed on the board when a level is built.
class IBoardCamera {
  public:
    virtual ~IBoardCamera() = default;
    virtual void InitPos(engine::Vec3 center, engine::Vec3 edge) = 0;
};

namespace BoardLinks {

// Subscribes a component's handler to one of the flow's events for the life of the scene, as every subscriber
// does; the handler is skipped once the component is gone. Nothing happens without a flow.
template <class T>
void SubscribeFlow(engine::Event<>& (IPlayFlow::*event)(), T* component, void (T::*handler)()) {
    if (IPlayFlow* flow = QxTool::Port<IPlayFlow>::Get())
        QxTool::SubscribeWhileAlive((flow->*event)(), component, handler);
}

// The effects, when the scene has them.
inline IBoardFx* Fx() {
    return QxTool::Port<IBoardFx>::TryGet();
}

// Pays coins of the run into the profile (an error line when there is no run manager).
inline void AddCoin(int count) {
    if (IBoardCoins* coins = QxTool::Port<IBoardCoins>::Get()) coins->_AddCoin(count);
}

}  // namespace BoardLinks
