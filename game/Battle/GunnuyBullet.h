#pragma once
#include <cstdint>
#include <vector>

#include "Battle/Shoot.h"

namespace engine {
class Collider;
}

namespace JQ {

// The gunner's bullet: a full hit on its target and a splash around it.
class GunnuyBullet : public Shoot {
public:
    int enemyLayer = 0;  // a layer mask value
    engine::Ref<engine::SceneObject> bulletIcon;
    engine::Ref<engine::SceneObject> hitEffectObject;  // the impact child shown on the hit

    void SetTarget(RoleBehaviour* role, MonsterBehaviour* monster,
                   engine::SceneObject* targetTransform) override;
    void HitTarget() override;
    void LateUpdate() override;

    // 0.5 * attack, truncated in single precision.
    static int64_t SplashDamage(int64_t attack);

private:
    engine::Ref<engine::SceneObject> HitObject() const;
    float _destroyIn = -1;
    std::vector<engine::Collider*> _query;
};

}  // namespace JQ
