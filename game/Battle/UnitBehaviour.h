/*
 * Declares the state and entry points of a simple battle unit. Stats and scene links are public
 * fields that can be filled in from outside, the four engine callbacks drive the unit, and the
 * private fields carry one eased run: its two end points, duration, elapsed time and jump flag.
 */
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {
struct AudioClip;
class Collider;
}  // namespace engine

namespace JQ {

// The older, simpler battle unit: friends and enemies by isEnemy, placed only by a scene.
class UnitBehaviour : public engine::Component {
public:
    bool isEnemy = false;
    float health = 10;
    float damage = 1;
    engine::Ref<UnitBehaviour> target;
    std::shared_ptr<const engine::AudioClip> _yellingClip;
    bool attackingCastle = false;
    bool canAttackCastle = false;
    bool attacking = false;
    bool canAttack = false;
    float currentTime = 0;
    float attackDelay = 1;
    bool dieOnImpact = false;
    // The health bar: its object's x scale shows value / maximum.
    engine::Ref<engine::SceneObject> healthbar;
    // Starts at 0, so value / maximum means nothing until a maximum has been stored.
    float healthbarMax = 0;
    // A plain pointer keeps nothing alive: the template must outlive the unit. Null by default, so
    // test it before use.
    const engine::Template* deathEffect = nullptr;
    bool isPrincess = false;
    bool _disabled = false;

    void TakeDamage(float dmg);
    void DestroyUnit();
    void LightOnFire();
    void GetFlicked(engine::Vector3 landPoint, engine::Ease ease, float flickSpeed);
    void Heal(float amount);
    void SpawnDeathEffects();
    void BuffUnit() {}

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void RunTo(engine::Vector3 point, float speed, engine::Ease ease, bool jump);
    void Move();
    void Finish();
    void Yell();
    engine::Ref<engine::SceneObject> _burning;
    bool _dead = false;
    bool _moving = false;
    bool _jump = false;
    engine::Vector3 _from{}, _to{};
    float _duration = 0, _elapsed = 0;
    engine::Ease _ease = engine::Ease::Linear;
};

}  // namespace JQ
