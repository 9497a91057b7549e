#pragma once

#include <string>

#include "framework/Singleton.h"
#include "platform/Math.h"

// Short effects that mark what happens on the board, each spawned from a named object pool at a world
// position. The pooled objects animate themselves and go back to their pool.
class FxManager : public Singleton<FxManager> {
  public:
    void ShowBrickBomb(engine::Vec3 pos);
    // A floating text; the text goes on the spawned object's first child.
    void ShowTextEnerge(engine::Vec3 pos, const std::string& txt);
    void ShowLightningAttack(engine::Vec3 pos);
    void ShowCoinCollect(engine::Vec3 pos, const std::string& txt);
    // "+" and the count as a floating text, then the collect-food effect.
    void ShowCollectFood(engine::Vec3 pos, int count);

  private:
    engine::GameObject* SpawnAt(const std::string& pool, engine::Vec3 pos);
    static void SetFirstChildText(engine::GameObject* go, const std::string& txt);
};
