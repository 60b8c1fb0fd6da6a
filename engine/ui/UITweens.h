#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of widget values. The target is the widget's scene object, so Tweens::Kill(object)
// stops them with the object's transform tweens; a destroyed widget ends its tween quietly.
class UITweens {
public:
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
    static Tween Fade(CanvasGroup& group, float end, float duration);
    static Tween Fade(Graphic& graphic, float end, float duration);
    static Tween ColorTo(Graphic& graphic, Color end, float duration);
    static Tween FillAmount(Image& image, float end, float duration);
};

}  // namespace engine
