/*
 * Places the circle in the world by running its local offset and radius through the object's
 * transform.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
float RadiusAt(float radius, Vector3 lossyScale) {
    // Signs are dropped, so mirroring is harmless: radius 0.5 at scale (-2, 1) gives 1.
    return std::abs(radius) * std::max(std::abs(lossyScale.x), std::abs(lossyScale.y));
}
}  // namespace

Vector2 CircleCollider2D::WorldCenter() const {
    return GetTransform().TransformPoint({offset.x, offset.y, 0}).xy();
}

float CircleCollider2D::WorldRadius() const {
    return RadiusAt(radius, GetTransform().LossyScale());
}

Shape2D CircleCollider2D::WorldShape() const {
    Vector3 center, s;
    GetTransform().TransformPointAndScale({offset.x, offset.y, 0}, center, s);
    return Shape2D::Circle(center.xy(), RadiusAt(radius, s));
}

}  // namespace engine
