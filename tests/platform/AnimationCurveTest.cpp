/*
 * Checks what a curve gives at, between and outside its keys, each built as time, value, incoming
 * slope and outgoing slope. Times outside the keys hold the end value, and a curve without keys
 * gives 0.
 */
#include <gtest/gtest.h>

#include "platform/AnimationCurve.h"

using engine::AnimationCurve;

TEST(AnimationCurveTest, ValuesBetweenAndBeyondTheKeys) {
    const AnimationCurve identity = AnimationCurve::Linear01();
    const AnimationCurve smooth{{0, 0, 0, 0}, {1, 1, 0, 0}};
    // Added out of order: the keys are kept sorted by time.
    const AnimationCurve hill{{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 2, 0, 0}};
    // Slopes count per unit of time, so they scale with the two-second span: at 0.5 the result is
    // 0.140625*6 + 0.15625*2 - 0.046875*6 = 0.875.
    const AnimationCurve steep{{0, 0, 0, 3}, {2, 2, 3, 0}};
    struct Case {
        const AnimationCurve* curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {&identity, 0.0f, 0.0f},  {&identity, 0.3f, 0.3f}, {&identity, 0.75f, 0.75f},
        {&identity, -1.0f, 0.0f}, {&identity, 2.0f, 1.0f}, {&smooth, 0.25f, 0.15625f},
        {&smooth, 0.5f, 0.5f},    {&hill, 0.5f, 2.0f},     {&hill, 0.25f, 1.0f},
        {&hill, 0.75f, 1.0f},     {&steep, 0.5f, 0.875f},  {&steep, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5) << "at " << c.time;
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_TRUE(AnimationCurve().empty());
}
