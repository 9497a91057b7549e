#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes by which the curve arrives and leaves.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keys, smooth between them (cubic Hermite with the keys' slopes) and flat before the first
// and after the last key. Keys are kept in time order.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear01();

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return mKeys; }
    bool empty() const { return mKeys.empty(); }
    // The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> mKeys;
};

}  // namespace engine
