#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Battle/MonsterMath.h"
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
struct AudioClip;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace JQ {

class RoleBehaviour;
class MonsterGroupBehaviour;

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
    void Stun(float seconds);
    // Hands a held scarecrow taunt back (the scarecrow counts the monsters it holds).
    void ReleaseScarecrow();

    float _burnElapsed = 0;
    int _burnTicks = 0;
    float _summonElapsed = 0;
    int _completeListener = 0;
    int _eventListener = 0;
    bool _deathDone = false;                // the death steps ran for this spawn
    bool _vanishing = false;                // a dieOnImpact unit leaving at the castle
    std::vector<engine::Collider*> _query;  // reused query buffer
};

}  // namespace JQ
