#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace JQ {

class MonsterGroupBehaviour;

// One monster of a group. The least the wave spawner needs until the monsters' own code lands.
class MonsterBehaviour : public engine::Component {
public:
    float health = 1;
    engine::Ref<MonsterGroupBehaviour> group;

    bool IsDead() const { return health <= 0; }
    void InitUnit(MonsterGroupBehaviour* groupBehaviour, int /*level*/) {
        group = groupBehaviour;
        health = 1;
    }
    void ResetTarget() {}
    // Removes the unit from the field; its group reports the defeat once all are gone.
    void DestroyUnit();
};

}  // namespace JQ
