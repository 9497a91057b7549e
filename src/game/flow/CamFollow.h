#pragma once

#include "framework/Singleton.h"
#include "platform/Math.h"
#include "platform/Object.h"

class SnakeHead;

// Places the camera on the board's centre when a level is built. It never moves during a level.
class CamFollow : public Singleton<CamFollow> {
  public:
    engine::Ref<SnakeHead> target;
    engine::Vec2 centerPos;
    float width = 0, height = 0, limitX = 0, limitY = 0, xMax = 0, yMax = 0;

    void InitPos(engine::Vec3 center, engine::Vec3 edge);

  protected:
    void Start() override;
};
