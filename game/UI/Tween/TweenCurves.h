#pragma once
#include "UI/Tween/TweenTypes.h"

namespace JQ {

// The change reached at time t of duration d for a total change c, starting from 0. Single
// precision throughout. Most curves give 1 for a zero duration; the runner never asks then.
using EaseFunction = float (*)(float t, float c, float d);

class TweenCurves {
public:
    // The curve of that name; any other value gives the linear one.
    static EaseFunction Get(EaseAnim ease);

    static float EaseLinear(float t, float c, float d);
    static float EaseInSine(float t, float c, float d);
    static float EaseOutSine(float t, float c, float d);
    static float EaseInOutSine(float t, float c, float d);
    static float EaseInQuad(float t, float c, float d);
    static float EaseOutQuad(float t, float c, float d);
    static float EaseInOutQuad(float t, float c, float d);
    static float EaseInCubic(float t, float c, float d);
    static float EaseOutCubic(float t, float c, float d);
    static float EaseInOutCubic(float t, float c, float d);
    static float EaseInQuart(float t, float c, float d);
    static float EaseOutQuart(float t, float c, float d);
    static float EaseInOutQuart(float t, float c, float d);
    static float EaseInQuint(float t, float c, float d);
    static float EaseOutQuint(float t, float c, float d);
    static float EaseInOutQuint(float t, float c, float d);
    static float EaseInExpo(float t, float c, float d);
    static float EaseOutExpo(float t, float c, float d);
    static float EaseInOutExpo(float t, float c, float d);
    static float EaseInCirc(float t, float c, float d);
    static float EaseOutCirc(float t, float c, float d);
    static float EaseInOutCirc(float t, float c, float d);
    static float EaseInBack(float t, float c, float d);
    static float EaseOutBack(float t, float c, float d);
    static float EaseInOutBack(float t, float c, float d);
    static float EaseInElastic(float t, float c, float d);
    static float EaseOutElastic(float t, float c, float d);
    static float EaseInOutElastic(float t, float c, float d);
    static float EaseInBounce(float t, float c, float d);
    static float EaseOutBounce(float t, float c, float d);
    static float EaseInOutBounce(float t, float c, float d);
};

}  // namespace JQ
