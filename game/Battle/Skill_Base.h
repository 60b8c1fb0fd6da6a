#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CircleCollider2D;
class Collider;
}  // namespace engine

namespace JQ {

class RoleBehaviour;
class MonsterBehaviour;

// A pooled soldier skill spawned at a monster: an area hit around it, then back to its pool.
class Skill_Base : public engine::Component {
public:
    engine::Ref<engine::CircleCollider2D> circleCollider;
    std::string _id;
    engine::Ref<MonsterBehaviour> _target;
    engine::Ref<RoleBehaviour> _role;

    void Awake() override;
    virtual void Init(const std::string& id, RoleBehaviour* roleBehaviour, MonsterBehaviour* target);
    virtual void InUpdate();
    virtual void DestoryInit();
    void OnDestroy() override { _routine = false; }
    void LateUpdate() override;

    // ceil(0.5 * attack), double.
    static int64_t AreaDamage(int64_t attack);

protected:
    bool _routine = false;
    bool _struck = false;
    float _elapsed = 0;
    std::vector<engine::Collider*> _query;
};

}  // namespace JQ
