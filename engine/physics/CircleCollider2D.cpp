#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

Vector2 CircleCollider2D::WorldCenter() const {
    return GetTransform().TransformPoint({offset.x, offset.y, 0}).xy();
}

float CircleCollider2D::WorldRadius() const {
    Vector3 s = GetTransform().LossyScale();
    return std::abs(radius) * std::max(std::abs(s.x), std::abs(s.y));
}

Shape2D CircleCollider2D::WorldShape() const {
    return Shape2D::Circle(WorldCenter(), WorldRadius());
}

}  // namespace engine
