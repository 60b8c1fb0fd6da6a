#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

Vector2 BoxCollider2D::WorldCenter() const {
    return GetTransform().TransformPoint({offset.x, offset.y, 0}).xy();
}

Vector2 BoxCollider2D::WorldSize() const {
    Vector3 s = GetTransform().LossyScale();
    return {std::abs(size.x * s.x), std::abs(size.y * s.y)};
}

Shape2D BoxCollider2D::WorldShape() const {
    return Shape2D::Box(WorldCenter(), WorldSize() * 0.5f);
}

}  // namespace engine
