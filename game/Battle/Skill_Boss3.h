#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SkeletonAnimation;
class CircleCollider2D;
class Collider;
}  // namespace engine

namespace JQ {

class MonsterBehaviour;
class RoleBehaviour;

// One shock wave of the third boss: a ring growing to radius 5 in 0.8 s that hits each soldier
// once, then calls back its boss.
class Skill_Boss3 : public engine::Component {
public:
    engine::Ref<engine::CircleCollider2D> circleCollider2D;
    engine::Ref<engine::SkeletonAnimation> icon;
    std::string _id;
    engine::Ref<MonsterBehaviour> _monsterBehaviour;
    bool skillCoroutine = false;
    // Soldiers already hit by this wave, by handle; kept as a small list so a reused wave does
    // not allocate.
    std::vector<engine::Ref<RoleBehaviour>> _damagedSoldiers;
    std::function<void()> _callback;

    void Init(const std::string& id, MonsterBehaviour* monsterBehaviour, std::function<void()> callback);
    void CheckAndDamageSoldiersInRange();
    void Recycle();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    static constexpr float MaxRadius = 5;
    static constexpr float GrowSeconds = 0.8f;
    static constexpr float LingerSeconds = 0.5f;

private:
    void Hit(RoleBehaviour* role);
    float _elapsed = 0;
    bool _lingering = false;
    float _linger = 0;
};

}  // namespace JQ
