/*
 * Computes the easing curves that turn elapsed time into the change to add to a start value. Most
 * of them reduce time to a fraction p = t / d, shape it and scale the result by c; the in-out
 * forms join an accelerating and a decelerating half at the midpoint. Get turns an enum value into
 * a function pointer, which SimpleTweenObject stores and calls on its steps before the end.
 * Results are not clamped, and the functions keep no state.
 */
#include "UI/Tween/TweenCurves.h"

#include <cmath>

#include "UI/Tween/SimpleTween.h"

namespace JQ {

namespace {
// Sets how far the back curves swing outside their range; with this value the overshoot is about
// 10 percent of the change.
constexpr float BackS = 1.70158f;

float Pow2(float x) {
    return std::pow(2.0f, x);
}
}  // namespace

float TweenCurves::EaseLinear(float t, float c, float d) {
    return c * t / d;
}

float TweenCurves::EaseInSine(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // The cosine falls from 1 to 0 over a quarter turn, slowly at first, so half the time gives
    // only about 0.29 of c.
    return c * (1.0f - std::cos(p * SimpleTween::PId2));
}

float TweenCurves::EaseOutSine(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    return c * std::sin(p * SimpleTween::PId2);
}

float TweenCurves::EaseInOutSine(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // Over a half turn the bracket grows from 0 to 2, and the factor 0.5 brings that back to c.
    return 0.5f * c * (1.0f - std::cos(p * SimpleTween::PI));
}

float TweenCurves::EaseInQuad(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    return c * p * p;
}

float TweenCurves::EaseOutQuad(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // Equal to c * (1 - (1 - p) * (1 - p)), so half the time already gives 0.75 of c.
    return c * p * (2.0f - p);
}

float TweenCurves::EaseInOutQuad(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    if (p < 0.5f) return 2.0f * c * p * p;
    // The first half mirrored. Both formulas give 0.5 of c at p = 0.5, so there is no jump; at p =
    // 0.75 this one gives 0.75 * 2.5 - 1 = 0.875.
    return c * (p * (4.0f - 2.0f * p) - 1.0f);
}

float TweenCurves::EaseInCubic(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    return c * p * p * p;
}

float TweenCurves::EaseOutCubic(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    // Runs from -1 to 0, so the cube rises from -1 to 0 and adding 1 gives the range 0 to 1. At
    // half time that is 1 - 0.125 = 0.875.
    float q = t / d - 1.0f;
    return c * (q * q * q + 1.0f);
}

float TweenCurves::EaseInOutCubic(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    if (p < 0.5f) return 4.0f * c * p * p * p;
    // Runs from -0.5 to 0 here. The factor 4 makes the halves meet, as 4 * 0.125 is 0.5 on both
    // sides.
    float q = p - 1.0f;
    return c * (4.0f * q * q * q + 1.0f);
}

float TweenCurves::EaseInQuart(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    return c * p * p * p * p;
}

float TweenCurves::EaseOutQuart(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float q = t / d - 1.0f;
    // An even power loses the sign of q, so it is subtracted from 1, where the cubic and quintic
    // forms add theirs.
    return c * (1.0f - q * q * q * q);
}

float TweenCurves::EaseInOutQuart(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    if (p < 0.5f) return 8.0f * c * p * p * p * p;
    float q = p - 1.0f;
    return c * (1.0f - 8.0f * q * q * q * q);
}

float TweenCurves::EaseInQuint(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    return c * p * p * p * p * p;
}

float TweenCurves::EaseOutQuint(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float q = t / d - 1.0f;
    return c * (q * q * q * q * q + 1.0f);
}

float TweenCurves::EaseInOutQuint(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // The factor 16 brings the fifth power of 0.5, which is 1/32, to exactly half of c at the
    // midpoint.
    if (p < 0.5f) return 16.0f * c * p * p * p * p * p;
    float q = p - 1.0f;
    return c * (16.0f * q * q * q * q * q + 1.0f);
}

float TweenCurves::EaseInExpo(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // The power only falls to about 0.001 at p = 0, so the start needs its own case to give 0.
    if (p == 0.0f) return 0.0f;
    return c * Pow2(10.0f * (p - 1.0f));
}

float TweenCurves::EaseOutExpo(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // Without this case the end would fall short of c by about a thousandth.
    if (p == 1.0f) return c;
    return c * (1.0f - Pow2(-10.0f * p));
}

float TweenCurves::EaseInOutExpo(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    if (p == 0.0f) return 0.0f;
    if (p == 1.0f) return c;
    // Runs from -1 to 1 with 0 at the midpoint. At p = 0.25 it is -0.5 and the result is 0.5 *
    // 2^-5, about 0.016 of c; at p = 0.75 it is about 0.984.
    float q = 2.0f * p - 1.0f;
    if (2.0f * p < 1.0f) return 0.5f * c * Pow2(10.0f * q);
    return 0.5f * c * (2.0f - Pow2(-10.0f * q));
}

float TweenCurves::EaseInCirc(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // Follows a circular arc: p = 0.6 gives 1 - 0.8 = 0.2 of c. Beyond p = 1 the root would be of
    // a negative number, which Update avoids by not calling a curve once the time is up.
    return c * (1.0f - std::sqrt(1.0f - p * p));
}

float TweenCurves::EaseOutCirc(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float q = t / d - 1.0f;
    return c * std::sqrt(1.0f - q * q);
}

float TweenCurves::EaseInOutCirc(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    // Runs from 0 to 2, so each half covers a full unit arc at half height. At p = 0.3 the result
    // is 0.1 of c and at p = 0.7 it is 0.9.
    float q = 2.0f * (t / d);
    if (q < 1.0f) return 0.5f * c * (1.0f - std::sqrt(1.0f - q * q));
    float r = q - 2.0f;
    return 0.5f * c * (std::sqrt(1.0f - r * r) + 1.0f);
}

float TweenCurves::EaseInBack(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    // The bracket is negative until p reaches about 0.63, so the value first moves away from the
    // target; at half time it is about -0.088 of c.
    return c * p * p * ((BackS + 1.0f) * p - BackS);
}

float TweenCurves::EaseOutBack(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float q = t / d - 1.0f;
    // The in curve turned around: at half time it is already about 1.088 of c and then settles
    // back.
    return c * (q * q * ((BackS + 1.0f) * q + BackS) + 1.0f);
}

float TweenCurves::EaseInOutBack(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float q = 2.0f * (t / d);
    // Each half has only half the height, so the larger factor keeps the overshoot near 10 percent
    // of the full change.
    float s = BackS * 1.525f;
    if (q < 1.0f) return 0.5f * c * q * q * ((s + 1.0f) * q - s);
    float r = q - 2.0f;
    return 0.5f * c * (r * r * ((s + 1.0f) * r + s) + 2.0f);
}

float TweenCurves::EaseInElastic(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    // The formula below divides by p, so the start is answered first.
    if (t == 0.0f) return 0.0f;
    float p = t / d;
    // At p = 1 the factor before the sine is 0, which leaves c.
    return c * ((0.04f - 0.04f / p) * std::sin(25.0f * p) + 1.0f);
}

float TweenCurves::EaseOutElastic(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    float q = p - 1.0f;
    if (q == 0.0f) return 0.0f;
    return c * (0.04f * p / q) * std::sin(25.0f * q);
}

float TweenCurves::EaseInOutElastic(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float q = t / d - 0.5f;
    if (q == 0.0f) return 0.0f;
    // The factor before the sine is 0 at both ends: q = -0.5 gives 0.02 - 0.02, and q = 0.5 gives
    // the same plus 1, which is c.
    if (q < 0.0f) return c * (0.02f + 0.01f / q) * std::sin(50.0f * q);
    return c * ((0.02f - 0.01f / q) * std::sin(50.0f * q) + 1.0f);
}

float TweenCurves::EaseInBounce(float t, float c, float d) {
    // The out curve run backwards and flipped: c - c = 0 at the start and c - 0 = c at the end.
    return c - EaseOutBounce(d - t, c, d);
}

float TweenCurves::EaseOutBounce(float t, float c, float d) {
    if (d == 0.0f) return 1.0f;
    float p = t / d;
    float b;
    // Four parabolas of equal steepness. As 7.5625 is 2.75 squared, this first one reaches 1
    // exactly at p = 1 / 2.75.
    if (p < 1.0f / 2.75f) {
        b = 7.5625f * p * p;
    } else if (p < 2.0f / 2.75f) {
        // Measured from the middle of the arc, halfway between the contacts at 1 and 2 over 2.75.
        // The value dips to 0.75 there and is back at 1 on both contacts; the later arcs dip to
        // 0.9375 and 0.984375.
        float q = p - 1.5f / 2.75f;
        b = 7.5625f * q * q + 0.75f;
    } else if (p < 2.5f / 2.75f) {
        float q = p - 2.25f / 2.75f;
        b = 7.5625f * q * q + 0.9375f;
    } else {
        float q = p - 2.625f / 2.75f;
        b = 7.5625f * q * q + 0.984375f;
    }
    return c * b;
}

float TweenCurves::EaseInOutBounce(float t, float c, float d) {
    // Each half plays a whole bounce at double speed and half height. With d = 2 and t = 0.5 the
    // out curve is read at its middle, about 0.766, giving 0.5 * (1 - 0.766), about 0.117 of c.
    if (t < d / 2.0f) return 0.5f * (c - EaseOutBounce(d - 2.0f * t, c, d));
    return 0.5f * EaseOutBounce(2.0f * t - d, c, d) + 0.5f * c;
}

EaseFunction TweenCurves::Get(EaseAnim ease) {
    // Without a default label, a compiler can warn about an EaseAnim value that has no case.
    switch (ease) {
        case EaseAnim::EaseLinear:
            return &EaseLinear;
        case EaseAnim::EaseInSine:
            return &EaseInSine;
        case EaseAnim::EaseOutSine:
            return &EaseOutSine;
        case EaseAnim::EaseInOutSine:
            return &EaseInOutSine;
        case EaseAnim::EaseInQuad:
            return &EaseInQuad;
        case EaseAnim::EaseOutQuad:
            return &EaseOutQuad;
        case EaseAnim::EaseInOutQuad:
            return &EaseInOutQuad;
        case EaseAnim::EaseInCubic:
            return &EaseInCubic;
        case EaseAnim::EaseOutCubic:
            return &EaseOutCubic;
        case EaseAnim::EaseInOutCubic:
            return &EaseInOutCubic;
        case EaseAnim::EaseInQuart:
            return &EaseInQuart;
        case EaseAnim::EaseOutQuart:
            return &EaseOutQuart;
        case EaseAnim::EaseInOutQuart:
            return &EaseInOutQuart;
        case EaseAnim::EaseInQuint:
            return &EaseInQuint;
        case EaseAnim::EaseOutQuint:
            return &EaseOutQuint;
        case EaseAnim::EaseInOutQuint:
            return &EaseInOutQuint;
        case EaseAnim::EaseInExpo:
            return &EaseInExpo;
        case EaseAnim::EaseOutExpo:
            return &EaseOutExpo;
        case EaseAnim::EaseInOutExpo:
            return &EaseInOutExpo;
        case EaseAnim::EaseInCirc:
            return &EaseInCirc;
        case EaseAnim::EaseOutCirc:
            return &EaseOutCirc;
        case EaseAnim::EaseInOutCirc:
            return &EaseInOutCirc;
        case EaseAnim::EaseInBack:
            return &EaseInBack;
        case EaseAnim::EaseOutBack:
            return &EaseOutBack;
        case EaseAnim::EaseInOutBack:
            return &EaseInOutBack;
        case EaseAnim::EaseInElastic:
            return &EaseInElastic;
        case EaseAnim::EaseOutElastic:
            return &EaseOutElastic;
        case EaseAnim::EaseInOutElastic:
            return &EaseInOutElastic;
        case EaseAnim::EaseInBounce:
            return &EaseInBounce;
        case EaseAnim::EaseOutBounce:
            return &EaseOutBounce;
        case EaseAnim::EaseInOutBounce:
            return &EaseInOutBounce;
    }
    return &EaseLinear;
}

}  // namespace JQ
