#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "JQ/SpecData/Attribute.h"
#include "JQ/SpecData/PetBuffData.h"
#include "JQ/SpecData/Role.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/IColliderMouseHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class SkeletonAnimation;
class Rigidbody2D;
class Collider;
class CircleCollider2D;
class SpriteRenderer;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace JQ {

class MonsterBehaviour;
class GroupBehaviour;
class Patrol;
class MoveCharacter;
struct Signal_SelectSkillData;

// One soldier. Lives in its squad's template and is set up again by InitUnit at every placement.
class RoleBehaviour : public engine::Component, public engine::IColliderMouseHandler {
public:
    // ---- editor fields
    std::string unitName;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::SceneObject> healthObj;
    engine::Ref<engine::SpriteRenderer> healthbar;  // fill is its object's x scale
    engine::Ref<engine::SceneObject> shieldLayout;
    engine::Ref<engine::SpriteRenderer> shieldbar;
    const engine::Template* deathEffect = nullptr;
    const engine::Template* arrowTemplate = nullptr;  // a template carrying a Shoot
    engine::Ref<engine::SceneObject> shootTra;
    engine::Ref<engine::SceneObject> centerTra;
    engine::Ref<MoveCharacter> moveCharacter;

    // ---- run-time state
    int _level = 0;
    const Role* _role = nullptr;
    const JQ::Attribute* _attribute = nullptr;
    std::string _petId;
    const PetBuffData* _petBuffData = nullptr;
    engine::Ref<Patrol> patrol;
    engine::Ref<MonsterBehaviour> target;
    engine::Ref<GroupBehaviour> group;
    engine::Ref<engine::Rigidbody2D> rb;
    std::vector<engine::Ref<engine::Collider>> cols;
    engine::Ref<engine::CircleCollider2D> circleCollider;
    int64_t health = 0;
    int64_t shield = 0;
    bool attacking = false;
    bool canAttack = false;
    float currentTime = 0;
    float healTime = 0;
    std::vector<engine::Ref<MonsterBehaviour>> detectedEnemies;
    engine::Vector3 _initialLocalPosition{};
    std::string currentAnimation;
    float _attackSpeedCD = 0;
    bool isUnyielding = false;
    float _unyieldingCD = 0;
    int attackCount = 0;
    bool isExploding = false;
    engine::Ref<engine::SceneObject> effectObj;
    bool updateRoutine = false;  // the per-frame routine runs
    bool IsShield = false;
    bool IsGunnerStun = false;
    int ScarecrowCount = 0;  // monsters its taunt holds now

    // ---- accessors
    const Role* RoleData() const { return _role; }
    const JQ::Attribute* Attribute() const { return _role ? _attribute : nullptr; }
    MonsterBehaviour* Target() const;
    engine::Rigidbody2D* Rigidbody() const;
    int64_t Health() const { return health; }
    int64_t Shield() const { return shield; }
    bool IsAttacking() const { return attacking; }
    const std::string& UnitName() const { return unitName; }
    bool IsVillager() const { return unitName == "villager"; }
    bool IsWarriorSoilder() const { return unitName == "warrior"; }
    bool IsGiant() const { return unitName == "giant"; }
    bool IsShieldSoilder() const { return unitName == "defender"; }
    bool IsArcherSoilder() const { return unitName == "archer"; }
    bool IsMagicalSoilder() const { return unitName == "magical"; }
    bool IsGunnerSoilder() const { return unitName == "gunner"; }
    bool IsScarecrowSoilder() const { return unitName == "scarecrow"; }
    bool IsBomberSoilder() const { return unitName == "bomber"; }
    bool IsPaladinSoilder() const { return unitName == "paladin"; }
    bool IsRanged() const;
    bool IsDead() const { return health <= 0 && !isUnyielding; }
    bool IsDontWalk() const { return IsGunnerSoilder() || IsScarecrowSoilder(); }

    // ---- set-up and the per-frame routine
    virtual void InitUnit(GroupBehaviour* groupBehaviour);
    virtual void InUpdate();

    // ---- damage, heal, kills
    void TakeDamage(MonsterBehaviour* monster, float value);
    void TakeDamage(int64_t attack, bool isMagic, float value);
    void Heal(int64_t amount);
    void KillMonster();

    // ---- numbers
    int64_t GetAttack() const;
    int64_t DefaultAttack() const;
    int64_t MaxHealth() const;
    int64_t MaxShield() const;
    float AttackSpeed() const;
    float DetectionRadius() const;
    float GetSpeed() const;
    // Pet bonuses (whole-number quantities truncated).
    int64_t Pet_Attack(int64_t a) const;
    int64_t Pet_Magic(int64_t a) const;
    int64_t Pet_PhysicalResistance(int64_t r) const;
    int64_t Pet_MagicResistance(int64_t r) const;
    int64_t Pet_PhysicalPenetration(int64_t r) const;

    // ---- scarecrow taunt bookkeeping: true when a monster takes the taunt, false when released
    void RefreshScarecrow(bool add);

    // ---- behaviour
    virtual void DestroyUnit();
    void Death();
    void Explode();
    void ResetTarget();
    virtual void PlayAnimation(const std::string& animationName, bool isLoop);
    virtual void OnAnimationEvent(engine::TrackEntry& trackEntry, const engine::SkeletonEvent& e);
    void OnAnimationComplete(engine::TrackEntry& trackEntry);
    virtual void DetectEnemies();
    virtual void Shoot();
    void MeleeAttack();
    void AttackAfter(MonsterBehaviour* monster);
    void PlayShield();
    void StopShield();
    void PauseAllPatrols();
    void ResumeAllPatrols();
    void SetInitialFlipX();
    void SpawnDeathEffects();
    void OnSingal_SelectSkillData(const Signal_SelectSkillData& signal);
    void OnTouchBegan();
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

    // ---- engine hooks
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    virtual void OnContact(engine::Collider* other);  // the melee engagement

private:
    bool ApplyDamage(int64_t v);
    void RedrawHealthBar(bool show);
    void SpawnSkill(const std::string& id, MonsterBehaviour* at);
    engine::Vector2 Position2D() const;

    int _completeListener = 0;
    int _eventListener = 0;
    bool _subscribed = false;
    std::vector<engine::Collider*> _query;  // reused query buffer
    // The enemy search's distances and the order it sorts them into, reused from frame to frame.
    struct DetectedAt {
        float distance;
        MonsterBehaviour* monster;  // valid only until the search returns
    };
    std::vector<DetectedAt> _detected;
    std::vector<uint64_t> _detectOrder;  // (distance bits, index into _detected), sorted
    std::vector<uint64_t> _detectScratch;
    // The live monsters on circle colliders within radius of here, into _detected in the order
    // the query met them; the nearest of them (strictly nearer wins), or none.
    MonsterBehaviour* ScanMonsters(engine::Vector2 here, float radius);
};

}  // namespace JQ
