#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A circle; its world radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider {
public:
    float radius = 0.5f;

    Vector2 WorldCenter() const;
    float WorldRadius() const;
    Shape2D WorldShape() const override;
};

}  // namespace engine
