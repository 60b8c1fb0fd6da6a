#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Content {

// Walks a stand-in monster group toward the castle and wears the castle down once there, until
// the monsters' own movement and attacks replace it.
class StandInMarch : public engine::Component {
public:
    float speed = 0.5f;
    float reach = 1.6f;
    float damagePerUnit = 4;  // per second, for each living unit at the castle
    void Update() override;

private:
    float _hitTimer = 0;
};

}  // namespace Content
