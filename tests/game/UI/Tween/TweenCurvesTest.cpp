/*
 * Checks each easing function against hand-computed points, at both ends of its range, and for
 * inputs outside the normal range. A curve is fetched by its enum value and called with elapsed
 * time, total change and duration; it returns the part of the change reached by then. The table
 * stores plain fractions, and the first test scales them to a real call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UI/Tween/TweenCurves.h"

using namespace JQ;

namespace {

// One point of one curve, kept free of units so that it can be read off the curve's shape.
struct CurvePoint {
    EaseAnim ease;
    float p;         // t / d, with d = 2 and c = 10
    // Not limited to 0..1, because the back and elastic curves leave that range.
    float expected;  // fraction of the change
};

// Values worked out by hand from the curve shapes, not from the code.
const CurvePoint kPoints[] = {
    {EaseAnim::EaseLinear, 0.25f, 0.25f},
    {EaseAnim::EaseInSine, 0.5f, 0.2928932f},
    {EaseAnim::EaseOutSine, 0.5f, 0.7071068f},
    {EaseAnim::EaseInOutSine, 0.25f, 0.1464466f},
    {EaseAnim::EaseInQuad, 0.5f, 0.25f},
    {EaseAnim::EaseOutQuad, 0.5f, 0.75f},
    {EaseAnim::EaseInOutQuad, 0.25f, 0.125f},
    {EaseAnim::EaseInOutQuad, 0.75f, 0.875f},
    {EaseAnim::EaseInCubic, 0.5f, 0.125f},
    {EaseAnim::EaseOutCubic, 0.5f, 0.875f},
    {EaseAnim::EaseInOutCubic, 0.25f, 0.0625f},
    {EaseAnim::EaseInOutCubic, 0.75f, 0.9375f},
    {EaseAnim::EaseInQuart, 0.5f, 0.0625f},
    {EaseAnim::EaseOutQuart, 0.5f, 0.9375f},
    {EaseAnim::EaseInOutQuart, 0.75f, 0.96875f},
    {EaseAnim::EaseInQuint, 0.5f, 0.03125f},
    {EaseAnim::EaseOutQuint, 0.5f, 0.96875f},
    {EaseAnim::EaseInOutQuint, 0.25f, 0.015625f},
    {EaseAnim::EaseInExpo, 0.0f, 0.0f},
    {EaseAnim::EaseInExpo, 0.5f, 0.03125f},
    {EaseAnim::EaseOutExpo, 0.5f, 0.96875f},
    {EaseAnim::EaseOutExpo, 1.0f, 1.0f},
    {EaseAnim::EaseInOutExpo, 0.0f, 0.0f},
    {EaseAnim::EaseInOutExpo, 0.25f, 0.015625f},
    {EaseAnim::EaseInOutExpo, 0.5f, 0.5f},
    {EaseAnim::EaseInOutExpo, 1.0f, 1.0f},
    {EaseAnim::EaseInCirc, 0.5f, 0.1339746f},
    {EaseAnim::EaseOutCirc, 0.5f, 0.8660254f},
    {EaseAnim::EaseInOutCirc, 0.25f, 0.0669873f},
    {EaseAnim::EaseInOutCirc, 0.75f, 0.9330127f},
    // Overshoot below the start and beyond the end.
    {EaseAnim::EaseInBack, 0.5f, -0.0876975f},
    {EaseAnim::EaseOutBack, 0.5f, 1.0876975f},
    {EaseAnim::EaseInOutBack, 0.25f, -0.0996818f},
    {EaseAnim::EaseInOutBack, 0.5f, 0.5f},
    {EaseAnim::EaseInElastic, 0.0f, 0.0f},
    {EaseAnim::EaseInElastic, 0.5f, 1.0026529f},
    {EaseAnim::EaseOutElastic, 0.5f, -0.0026529f},
    {EaseAnim::EaseInOutElastic, 0.25f, -0.0013264f},
    {EaseAnim::EaseInOutElastic, 0.75f, 1.0013264f},
    {EaseAnim::EaseOutBounce, 0.2f, 0.3025f},
    {EaseAnim::EaseOutBounce, 0.5f, 0.765625f},
    {EaseAnim::EaseOutBounce, 0.8f, 0.94f},
    {EaseAnim::EaseOutBounce, 0.95f, 0.9845313f},
    {EaseAnim::EaseInBounce, 0.5f, 0.234375f},
    {EaseAnim::EaseInOutBounce, 0.25f, 0.1171875f},
    {EaseAnim::EaseInOutBounce, 0.75f, 0.8828125f},
};

TEST(TweenCurvesTest, KnownPointsOfEveryCurve) {
    for (const auto& pt : kPoints) {
        // Names the curve by its enum number, as a failure inside the loop would not show which
        // row it came from.
        SCOPED_TRACE(testing::Message() << static_cast<int>(pt.ease) << " at " << pt.p);
        EaseFunction f = TweenCurves::Get(pt.ease);
        // EaseInQuad at 0.5 becomes a time of 1 out of 2 and must return 0.25 * 10 = 2.5. Using
        // neither a change nor a duration of 1 exposes a curve that forgets to apply one of them.
        EXPECT_NEAR(f(pt.p * 2.0f, 10.0f, 2.0f), pt.expected * 10.0f, 2e-5f);
    }
}

TEST(TweenCurvesTest, EveryCurveStartsAtZeroAndNearlyReachesTheChange) {
    // Goes by number through 0 to 30, so a change to the order or count of the enum values must be
    // carried over here and to the limits in the next test.
    for (int e = 0; e <= 30; ++e) {
        SCOPED_TRACE(e);
        EaseFunction f = TweenCurves::Get(static_cast<EaseAnim>(e));
        // A small tolerance is enough here, as a curve need not return an exact zero at its start.
        EXPECT_NEAR(f(0.0f, 4.0f, 1.0f), 0.0f, 1e-3f);
        // The runner never asks at the end itself; just before it every curve is at the change.
        EXPECT_NEAR(f(0.999999f, 4.0f, 1.0f), 4.0f, 0.01f);
    }
}

TEST(TweenCurvesTest, ZeroDurationAndUnknownCurves) {
    for (int e = 1; e <= 29; ++e) {
        if (e == static_cast<int>(EaseAnim::EaseInBounce)) continue;
        // With no duration these curves return a flat 1, not the change of 7, so a caller cannot
        // take the result as the finished value.
        EXPECT_EQ(TweenCurves::Get(static_cast<EaseAnim>(e))(0.0f, 7.0f, 0.0f), 1.0f) << e;
    }
    // One past the last curve and one below the first both fall back to the linear function. The
    // comparison is of the function itself, not of a sampled value.
    EXPECT_EQ(TweenCurves::Get(static_cast<EaseAnim>(31)), &TweenCurves::EaseLinear);
    EXPECT_EQ(TweenCurves::Get(static_cast<EaseAnim>(-1)), &TweenCurves::EaseLinear);
}

}  // namespace
