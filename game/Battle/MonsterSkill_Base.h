#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CircleCollider2D;
}

namespace JQ {

class MonsterBehaviour;
class RoleBehaviour;

// Base of the pooled hit effects of monsters: the splash of a boss's ordinary attack. Hits
// every soldier within its circle around the struck soldier, then returns to its pool.
class MonsterSkill_Base : public engine::Component {
public:
    engine::Ref<engine::CircleCollider2D> circleCollider2D;
    std::string _id;
    engine::Ref<MonsterBehaviour> _monster;
    engine::Ref<RoleBehaviour> _target;

    void Awake() override;
    virtual void Init(const std::string& id, MonsterBehaviour* monster, RoleBehaviour* target);
    virtual void InUpdate();
    virtual void DestoryInit();
    void OnDestroy() override;
    void Update() override;

    // The splash: every soldier other than the target within the circle takes half a hit.
    void CheckAndDamageSoldiersInRange();

protected:
    bool _running = false;
    float _elapsed = 0;
};

}  // namespace JQ
