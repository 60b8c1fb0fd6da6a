#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SkeletonAnimation;
}  // namespace engine

namespace Content {

// Draws a seven-day card's state from the clip its skeleton plays, since our skeletons are
// timelines only: "1_..." a card still to come (greyed), "2_..." today's card (bright, with a
// gentle pulse), "3_..." a card whose day is over (dimmed); a once-only start clip pops it in.
class SevenDayCardLook : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::Image> face;

    void LateUpdate() override;
};

}  // namespace Content
