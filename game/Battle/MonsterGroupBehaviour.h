#pragma once
#include <string>
#include <vector>

#include "Battle/MonsterBehaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace JQ {

// A group of monsters that spawns, walks and attacks together. The least the wave spawner needs
// until the monsters' own code lands.
class MonsterGroupBehaviour : public engine::Component {
public:
    std::string poolName;
    std::vector<engine::Ref<MonsterBehaviour>> units;

    const std::string& PoolName() const { return poolName; }

    // (Re)starts the group at a monster level.
    void TakeCost(int level) {
        _level = level;
        for (auto& ref : units)
            if (MonsterBehaviour* unit = ref.Get()) unit->InitUnit(this, level);
    }
    bool IsAllUnitsDead() const {
        for (auto& ref : units)
            if (MonsterBehaviour* unit = ref.Get(); unit && !unit->IsDead()) return false;
        return true;
    }
    int Level() const { return _level; }

private:
    int _level = 0;
};

}  // namespace JQ
