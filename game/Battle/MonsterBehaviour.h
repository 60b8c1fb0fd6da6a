#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "JQ/SpecData/Attribute.h"
#include "JQ/SpecData/Monster.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class SkeletonAnimation;
class Rigidbody2D;
class Collider;
class SpriteRenderer;
class AudioClip;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace JQ {

class RoleBehaviour;
class MonsterGroupBehaviour;

// The numbers a soldier's hit brings to a monster; filled by CalculateDamage's caller from the
// soldier and the chosen skill options, so the arithmetic can be checked without a battle.
struct MonsterHitInput {
    int64_t attack = 0;       // the soldier's current attack
    int64_t roleDanage = 0;   // the soldier's level Danage (physical when above 0)
    int64_t roleMagic = 0;    // the soldier's level MagicDanage
    bool ranged = false;      // the soldier shoots
    bool archer = false;      // pierce applies
    bool magical = false;     // spell penetration applies
    bool critical = false;    // the critical option is chosen
    int64_t pierceValue = 0;  // archer pierce, percent
    int64_t spellPenetrationValue = 0;
};

// The monster's side of a hit.
struct MonsterDefence {
    int64_t physicalResistance = 0;  // after the soldier's pet penetration
    int64_t magicResistance = 0;
    bool boss3 = false;  // Value2/Value3: percent less physical, more magic damage taken
    int boss3Value2 = 0;
    int boss3Value3 = 0;
    bool damageReduction = false;  // Value: percent less damage taken
    int damageReductionValue = 0;
};

// Pure arithmetic of the monster unit, table-tested.
namespace MonsterMath {
// A soldier's hit through resistances, penetration and the monster's skill; at least 1.
int64_t CalculateDamage(const MonsterHitInput& hit, const MonsterDefence& def);
// trunc((1 + percent / 100) * value) in single precision.
int64_t RageScaled(int64_t value, int percent);
// trunc(value * 1.2) in single precision: the Boss2 aura.
int64_t AuraAttack(int64_t value);
// Seconds between attacks: enraged shortened, truncated to whole seconds, the aura takes 0.2.
float AttackSpeed(float configured, bool rage, int value2, bool inAura);
// health * 100 / max at most threshold; never true for a zero maximum.
bool IsRage(int64_t health, int64_t maxHealth, int threshold);
// The bar's fill: health / max, 0 when dead or without a maximum.
float HealthFill(int64_t health, int64_t maxHealth);
// One burn tick: trunc(max * 0.1) in single precision.
int64_t BurnTick(int64_t maxHealth);
// max(0, min(health + trunc(amount), max)).
int64_t Heal(int64_t health, float amount, int64_t maxHealth);
// Rotation about the view axis of a projectile flying along dir: atan2 in degrees + 90.
float ProjectileAngle(engine::Vector3 dir);
// Normalised in three dimensions; zero when shorter than 0.00001.
engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to);
}  // namespace MonsterMath

// One enemy unit: a goblin of one of the six kinds or a boss. Lives inside its group's template
// and is restarted by InitUnit at every spawn of the group.
class MonsterBehaviour : public engine::Component {
public:
    // ---- editor fields
    std::string unitName;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::shared_ptr<const engine::AudioClip> _yellingClip;  // not played by monsters
    bool dieOnImpact = false;
    engine::Ref<engine::SceneObject> healthObj;
    engine::Ref<engine::SpriteRenderer> healthbar;  // fill is its object's x scale
    const engine::Template* deathEffect = nullptr;
    const engine::Template* shootPrefab = nullptr;  // a template carrying a Shoot
    engine::Ref<engine::SceneObject> shootTra;
    engine::Ref<engine::SceneObject> topTra;

    // ---- run-time state
    int _level = 0;
    const JQ::Monster* _monster = nullptr;
    const JQ::Attribute* _attribute = nullptr;
    engine::Ref<RoleBehaviour> target;
    engine::Ref<MonsterGroupBehaviour> group;
    engine::Ref<engine::Rigidbody2D> rb;
    std::vector<engine::Ref<engine::Collider>> cols;
    engine::Ref<engine::SceneObject> fireEffect;
    int64_t health = 0;
    bool attackingCastle = false;
    bool attacking = false;
    bool skilling = false;
    bool canAttack = false;
    float currentTime = 0;
    float _selfDetectTimer = 0;
    engine::Vector3 _initialLocalPosition{};
    std::string currentAnimation;
    bool _isBurning = false;
    float stunTime = 0;
    float skillCDTime = 0;
    float skillCount = 0;
    std::function<void(bool)> _scarecrowAction;
    bool goblinSummonCoroutine = false;  // the summon routine runs
    engine::Ref<engine::SceneObject> stunObj;
    bool updateCoroutine = false;  // the per-frame routine runs
    bool burnCoroutine = false;    // the burn routine runs

    // ---- accessors
    static const std::vector<std::string>& _allKeys();
    const JQ::Monster* MonsterData() const { return _monster; }
    const JQ::Attribute* Attribute() const { return _attribute; }
    RoleBehaviour* Target() const;
    engine::Rigidbody2D* Rigidbody() const;
    const std::string& UnitName() const { return unitName; }
    int64_t Health() const { return health; }
    bool IsDead() const { return health <= 0; }
    bool IsBoss() const;
    bool IsBoss1() const;
    bool IsBoss2() const;
    bool IsRanged() const { return GetDetectionRadius() > 0; }
    float RangeDistance() const { return GetDetectionRadius(); }
    float CurrentSpeed() const { return GetSpeed(); }
    bool IsStun() const { return stunTime > 0; }
    bool DontMove() const { return attacking || attackingCastle || skilling || IsStun(); }
    bool IsAttacking() const { return attacking || attackingCastle || skilling; }

    // ---- called by the group
    void InitUnit(MonsterGroupBehaviour* groupBehaviour, int level);
    void ResetTarget();

    // ---- called by soldiers, projectiles, explosives and the wave spawner
    void TakeDamage(RoleBehaviour* role);
    void TakeDamage(int64_t dmg);
    void RefeshState();
    int64_t GetAttack() const;
    void SetTargetToScarecrow(RoleBehaviour* scarecrow, std::function<void(bool)> scarecrowAction);
    void DestroyUnit();

    // ---- per frame and internal
    virtual void InUpdate();
    void RefreshRanged();
    void UpdateSelfTarget();
    void SetInitialFlipX();
    void FireProjectile();
    void FireProjectileToCastle();
    void MeleeAttack();
    void AttackAfter(RoleBehaviour* target);
    void OnAnimationEvent(engine::TrackEntry& track, const engine::SkeletonEvent& e);
    void OnAnimationComplete(engine::TrackEntry& track);
    void PlayAnimation(const std::string& animationName, bool isLoop);
    int64_t CalculateDamage(RoleBehaviour* role) const;
    bool IsRage() const;
    int64_t DefaultAttack() const;
    float GetAttackSpeed() const;
    float GetSpeed() const;
    int64_t GetPhysicalResistance() const;
    int64_t GetMagicResistance() const;
    float GetDetectionRadius() const;
    void PlayStun();
    void StopStun();
    void LightOnFire();
    void BurnDamageOverTime();
    void SpawnDeathEffects();
    void Heal(float amount);

    // ---- skills (boss skills, the Boss2 aura and the goblin summon)
    void BossSkill();
    void Boss1Skill();
    void Boss2Skill();
    void Boss3Skill();
    void GoblinSummonSkill();
    void SummonGoblins();

    // ---- engine hooks
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void StopRoutines();
    void Boss3WaveEnded();
    bool InAura() const;
    MonsterDefence Defence() const;

    float _burnElapsed = 0;
    int _burnTicks = 0;
    float _summonElapsed = 0;
    int _completeListener = 0;
    int _eventListener = 0;
    bool _dieOnImpactDying = false;
};

}  // namespace JQ
