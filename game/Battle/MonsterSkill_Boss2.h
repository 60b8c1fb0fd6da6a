#pragma once
#include <string>

#include "Battle/MonsterSkill_Area.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
}

namespace JQ {

// The second boss's charge: one hit on every soldier in its box, then back to its pool after 1 s.
class MonsterSkill_Boss2 : public MonsterSkill_Area {
public:
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    void Init(const std::string& id, int64_t attack, bool isMagic);
    void CheckAndDamageSoldiersInRange();

    void Awake() override;
    void Update() override;

private:
    float _elapsed = 0;
};

}  // namespace JQ
