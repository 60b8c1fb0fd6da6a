/*
 * Turns a label's own angle back by its total rotation, leaving it upright.
 */
#include "Content/KeepUpright.h"

#include "engine/scene/SceneObject.h"

namespace Content {

void KeepUpright::Straighten() {
    engine::Transform& t = GetSceneObject()->GetTransform();
    // With its parent at -90 and a local angle of 0, it ends at 90 and the sum is 0. Once upright,
    // another call subtracts 0.
    t.localRotationZ -= t.RotationZ();
}

}  // namespace Content
