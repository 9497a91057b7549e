#pragma once

#include <string>

#include "framework/Singleton.h"
#include "game/board/FlowLinks.h"
#include "platform/Math.h"

// Short effects that mark what happens on the board, each spawned from a named object pool at a world
// position. The pooled objects animate themselves and go back to their pool.
class FxManager : public Singleton<FxManager>, public IBoardFx {
  public:
    void ShowBrickBomb(engine::Vec3 pos) override;
    // A floating text; the text goes on the spawned object's first child.
    void ShowTextEnerge(engine::Vec3 pos, const std::string& txt) override;
    void ShowLightningAttack(engine::Vec3 pos) override;
    void ShowCoinCollect(engine::Vec3 pos, const std::string& txt) override;
    // "+" and the count as a floating text, then the collect-food effect.
    void ShowCollectFood(engine::Vec3 pos, int count) override;

  private:
    engine::GameObject* SpawnAt(const std::string& pool, engine::Vec3 pos);
    static void SetFirstChildText(engine::GameObject* go, const std::string& txt);
};
