#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace JQ {

// A free wanderer inside a rectangle.
class PatrolTwo : public engine::Component {
public:
    float speed = 1;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    engine::Vector2 targetPos{};

    void ChangeTarget();

    void Start() override { ChangeTarget(); }
    void Update() override;
};

}  // namespace JQ
