#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SkeletonAnimation;
}  // namespace engine

namespace Content {

// Draws a skeleton figure's state with plain images, since our skeletons are timelines only:
// the "..._grey" clips grey the picture, "..._4_sj" shows the claim badge, a once-only clip
// ("..._2_unlock", "1_jiesuo") makes it pulse; a lock fades away while it opens.
class SkeletonLook : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SceneObject> badge;
    bool isLock = false;

    void LateUpdate() override;
};

// Shows the portrait of the unit whose skeleton a figure plays ("archer" -> "Archer_Train").
class SkeletonPortrait : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::Image> image;
    std::string suffix = "_Train";

    void LateUpdate() override;

private:
    std::string _shown;
};

}  // namespace Content
