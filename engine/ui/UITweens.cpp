/*
 * Builds tweens that read and write one widget property through a getter and a setter. Both
 * lambdas hold their own Ref to the widget instead of the reference passed in, because they run
 * after the call has returned. Once the widget is gone the getter yields a zero or default value
 * and the setter does nothing. Each tween is tagged with the widget's scene object, so tweens of
 * different components on one object share a target.
 */
#include "engine/ui/UITweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween UITweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To([r] { return r ? r->AnchoredPosition() : Vector2{}; },
                      [r](Vector2 v) {
                          if (r) r->SetAnchoredPosition(v);
                      },
                      end, duration)
        .SetTarget(rect.GetSceneObject());
}

Tween UITweens::AnchorPosX(RectTransform& rect, float end, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To([r] { return r ? r->AnchoredPosition().x : 0.0f; },
                      [r](float v) {
                          // The y is read afresh at each write, not captured at the start, so an
                          // AnchorPosY tween or other code can move the widget vertically at the
                          // same time.
                          if (r) r->SetAnchoredPosition({v, r->AnchoredPosition().y});
                      },
                      end, duration)
        .SetTarget(rect.GetSceneObject());
}

Tween UITweens::AnchorPosY(RectTransform& rect, float end, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To([r] { return r ? r->AnchoredPosition().y : 0.0f; },
                      [r](float v) {
                          if (r) r->SetAnchoredPosition({r->AnchoredPosition().x, v});
                      },
                      end, duration)
        .SetTarget(rect.GetSceneObject());
}

Tween UITweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> r(&rect);
    return Tweens::To([r] { return r ? r->SizeDelta() : Vector2{}; },
                      [r](Vector2 v) {
                          if (r) r->SetSizeDelta(v);
                      },
                      end, duration)
        .SetTarget(rect.GetSceneObject());
}

Tween UITweens::Fade(CanvasGroup& group, float end, float duration) {
    Ref<CanvasGroup> g(&group);
    return Tweens::To([g] { return g ? g->alpha : 0.0f; },
                      [g](float v) {
                          // Changes the group's alpha alone; the colours of the graphics under it
                          // are not written.
                          if (g) g->alpha = v;
                      },
                      end, duration)
        .SetTarget(group.GetSceneObject());
}

Tween UITweens::Fade(Graphic& graphic, float end, float duration) {
    Ref<Graphic> g(&graphic);
    return Tweens::To([g] { return g ? g->color.a : 0.0f; },
                      [g](float v) {
                          // Only the alpha channel is written, so a colour set while the fade runs
                          // keeps its red, green and blue.
                          if (g) g->color.a = v;
                      },
                      end, duration)
        .SetTarget(graphic.GetSceneObject());
}

Tween UITweens::ColorTo(Graphic& graphic, Color end, float duration) {
    Ref<Graphic> g(&graphic);
    return Tweens::To([g] { return g ? g->color : Color{}; },
                      [g](Color v) {
                          // Writes all four channels, alpha included, so a Fade running on the
                          // same graphic would compete with this for the alpha.
                          if (g) g->color = v;
                      },
                      end, duration)
        .SetTarget(graphic.GetSceneObject());
}

Tween UITweens::FillAmount(Image& image, float end, float duration) {
    Ref<Image> i(&image);
    return Tweens::To([i] { return i ? i->FillAmount() : 0.0f; },
                      [i](float v) {
                          if (i) i->SetFillAmount(v);
                      },
                      end, duration)
        .SetTarget(image.GetSceneObject());
}

}  // namespace engine
