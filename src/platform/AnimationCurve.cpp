/*
 * Keeps keyframes sorted by time and blends between neighbours with a cubic Hermite curve, holding
 * the end values outside the keyed range.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys)
        AddKey(k);
}

AnimationCurve AnimationCurve::Linear01() {
    return AnimationCurve{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
}

void AnimationCurve::AddKey(Keyframe key) {
    // The upper bound places a key after those of equal time, so keys sharing a time keep their
    // insertion order.
    auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    mKeys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.0f;
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    // The time now lies strictly between the first and last keys, so both next and the key before
    // it exist.
    auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span. Linear01 at 0.5 gives 0.125 +
    // 0.5 - 0.125 = 0.5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
