#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

class RoleBehaviour;
class MonsterBehaviour;

// A pooled projectile of ranged soldiers and ranged monsters.
class Shoot : public engine::Component {
public:
    std::string Name;  // the pool name
    float speed = 10;
    const engine::Template* hitEffect = nullptr;
    engine::Ref<engine::SceneObject> currentTarget;
    engine::Vector3 startPosition{};
    bool isFlying = true;
    engine::Ref<RoleBehaviour> _role;
    engine::Ref<MonsterBehaviour> _monster;

    virtual void InUpdate();
    virtual void SetTarget(RoleBehaviour* role, MonsterBehaviour* monster,
                           engine::SceneObject* targetTransform);
    virtual void HitTarget();
    virtual void DestroyArrow();

    void LateUpdate() override;
    void OnDestroy() override { _routine = false; }

    bool Routine() const { return _routine; }

protected:
    // The hit of the one who fired on the target reached.
    void ApplyHit(engine::SceneObject* targetObject);
    void Face(engine::Vector3 to);

    bool _routine = false;
};

}  // namespace JQ
