/*
 * Each LateUpdate turns the clip on track 0 into a tint and a uniform scale for the face image,
 * keeping nothing from the frame before.
 */
#include "Content/TaskWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Content {

void SevenDayCardLook::LateUpdate() {
    engine::SkeletonAnimation* s = skeleton.Get();
    engine::Image* image = face.Get();
    if (!s || !image) return;
    auto entry = s->GetCurrent(0);
    const std::string name = entry ? entry->AnimationName() : "";
    engine::Color c = engine::Color::White();
    if (name.rfind("1_", 0) == 0) c = {0.72f, 0.72f, 0.76f, 1};
    if (name.rfind("3_", 0) == 0) c = {0.82f, 0.8f, 0.76f, 1};
    float scale = 1;
    // The Duration check also protects the division. Halfway through a once-only clip the scale is
    // 0.9 + 0.1 * 0.5 = 0.95, and min holds it at 1 past the end.
    if (entry && !entry->Loop() && entry->Duration() > 0)
        scale = 0.9f + 0.1f * std::min(1.0f, entry->TrackTime() / entry->Duration());
    else if (name.rfind("2_", 0) == 0 && entry && entry->Duration() > 0)
        scale = 1 + 0.03f * std::sin(entry->TrackTime() / entry->Duration() * 6.2831853f);
    image->color = c;
    image->GetSceneObject()->GetTransform().localScale = {scale, scale, 1};
}

}  // namespace Content
