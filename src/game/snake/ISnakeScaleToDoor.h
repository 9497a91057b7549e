#pragma once

// The steps of a door-entry animation over the head and the segments.
class ISnakeScaleToDoor {
  public:
    virtual ~ISnakeScaleToDoor() = default;
    virtual void ScaleToDoor(int cur, int max) = 0;
    virtual void ScaleToDoorByBetween(int cur, int max) = 0;
};
