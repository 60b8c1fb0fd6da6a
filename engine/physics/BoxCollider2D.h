#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box of full width and height `size`, scaled with the object.
class BoxCollider2D : public Collider {
public:
    Vector2 size{1, 1};

    Vector2 WorldCenter() const;
    Vector2 WorldSize() const;
    Shape2D WorldShape() const override;
};

}  // namespace engine
