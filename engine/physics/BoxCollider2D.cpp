/*
 * Places the box in the world by running its local offset and size through the object's transform.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
Vector2 SizeAt(Vector2 size, Vector3 lossyScale) {
    return {std::abs(size.x * lossyScale.x), std::abs(size.y * lossyScale.y)};
}
}  // namespace

Vector2 BoxCollider2D::WorldCenter() const {
    return GetTransform().TransformPoint({offset.x, offset.y, 0}).xy();
}

Vector2 BoxCollider2D::WorldSize() const {
    return SizeAt(size, GetTransform().LossyScale());
}

Shape2D BoxCollider2D::WorldShape() const {
    Vector3 center, s;
    GetTransform().TransformPointAndScale({offset.x, offset.y, 0}, center, s);
    // Box takes half extents: width 2 at x scale -3 becomes 6, then 3.
    return Shape2D::Box(center.xy(), SizeAt(size, s) * 0.5f);
}

}  // namespace engine
