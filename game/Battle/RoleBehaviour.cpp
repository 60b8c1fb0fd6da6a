/*
 * Runs one soldier in battle, from placement through fighting to death. InitUnit loads the role,
 * its level row and the pet buff, and LateUpdate does nothing until it has run; from then on
 * InUpdate picks targets, starts clips and advances the timers. Ordinary attacks land in
 * OnAnimationEvent, when the clip reaches its "atk" event, after which canAttack stays false for
 * the length of AttackSpeed. Incoming hits pass through TakeDamage and ApplyDamage to DestroyUnit
 * and Death, which clears _role so that the number getters read 0 until the next InitUnit.
 */
#include "Battle/RoleBehaviour.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Battle/BattleServices.h"
#include "Battle/GM.h"
#include "Battle/GroupBehaviour.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MoveCharacter.h"
#include "Battle/Patrol.h"
#include "Battle/RoleMath.h"
#include "Battle/Shoot.h"
#include "Battle/SkillManager.h"
#include "Battle/Skill_ArcaneCharge.h"
#include "Battle/Skill_Base.h"
#include "JQ/Constants/Const.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace JQ {

using engine::Vector2;
using engine::Vector3;

namespace {
// "atk" and "die" serve twice: as clips for PlayAnimation and as the events OnAnimationEvent waits
// for.
const std::string kIdle = "idle", kWalk = "walk", kAtk = "atk", kHit = "hit", kDie = "die";

SkillManager* Skills() {
    return BattleServices::Skills();
}

// Null counts as not alive, so a lookup's result can be passed in unchecked.
bool Alive(const MonsterBehaviour* m) {
    return m && !m->IsDead();
}
}  // namespace

// ---- kinds and accessors ----------------------------------------------------------------------

MonsterBehaviour* RoleBehaviour::Target() const {
    return target.Get();
}
engine::Rigidbody2D* RoleBehaviour::Rigidbody() const {
    return rb.Get();
}
// Reads the raw table row, not DetectionRadius(), so a skill bonus cannot change a unit's kind.
// Once Death has cleared _role this is false.
bool RoleBehaviour::IsRanged() const {
    return _role && _attribute && _attribute->Data->DetectionRadius > 0;
}

Vector2 RoleBehaviour::Position2D() const {
    return GetSceneObject()->GetTransform().Position().xy();
}

// ---- lifecycle --------------------------------------------------------------------------------

void RoleBehaviour::Awake() {
    // Remembered so that InitUnit can put a reused unit back at its starting place.
    _initialLocalPosition = GetTransform().localPosition;
    if (auto* sk = skeletonAnimation.Get()) {
        // The listeners capture a bare this, so their handles are kept and OnDestroy must remove
        // them.
        _eventListener = sk->AddEventListener(
            [this](engine::TrackEntry& t, const engine::SkeletonEvent& e) { OnAnimationEvent(t, e); }, this);
        _completeListener =
            sk->AddCompleteListener([this](engine::TrackEntry& t) { OnAnimationComplete(t); }, this);
    }
    if (auto* signals = BattleServices::Signals()) {
        signals->Subscribe<Signal_SelectSkillData>(this, &RoleBehaviour::OnSingal_SelectSkillData);
        _subscribed = true;
    }
}

void RoleBehaviour::OnDestroy() {
    if (auto* sk = skeletonAnimation.Get()) {
        sk->RemoveEventListener(_eventListener);
        sk->RemoveCompleteListener(_completeListener);
    }
    if (_subscribed)
        if (auto* signals = BattleServices::Signals())
            signals->Unsubscribe<Signal_SelectSkillData>(this, &RoleBehaviour::OnSingal_SelectSkillData);
    updateRoutine = false;
}

// Prepares a new or pooled unit for a placement. The role, level row and pet come first because
// MaxHealth, MaxShield and AttackSpeed are computed from them. State that belongs to one life has
// to be reset here, or it carries over into the next.
void RoleBehaviour::InitUnit(GroupBehaviour* groupBehaviour) {
    engine::SceneObject* obj = GetSceneObject();
    rb = obj->GetComponent<engine::Rigidbody2D>();
    cols.clear();
    for (auto* c : obj->GetComponents<engine::Collider>()) cols.emplace_back(c);
    circleCollider = obj->GetComponent<engine::CircleCollider2D>();
    patrol = obj->GetComponent<JQ::Patrol>();

    _level = 0;
    _petId.clear();
    _petBuffData = nullptr;
    Manager_Save* save = BattleServices::Save();
    RoleSaveData* saved = save ? save->GetRoleSaveData(unitName) : nullptr;
    if (saved) _level = saved->Level;
    Manager_Data* data = BattleServices::Data();
    _role = data ? data->GetRole(unitName) : nullptr;
    _attribute = _role ? Manager_Data::GetAttribute(_role->Attributes, _level) : nullptr;
    // A row without Data counts as missing, which lets the other methods follow _attribute->Data
    // after checking only _attribute.
    if (_attribute && !_attribute->Data) _attribute = nullptr;
    if (_role && !_attribute) {
        BattleServices::LogMissingLevel(unitName, _level);
        _role = nullptr;  // every number reads 0 rather than a stale row
    }
    group = groupBehaviour;
    if (saved && !saved->PetId.empty() && data) {
        _petId = saved->PetId;
        const PetData* pet = data->GetPetData(_petId);
        MonsterSaveData* petSave = save->GetMonsterSaveData(_petId);
        // The buff needs a row whose Level equals the pet's saved level; without one the pointer
        // stays null and the Pet_ methods return their input unchanged. It points into the pet's
        // own table, so that table has to stay in place while the unit uses it.
        if (pet && petSave)
            for (const auto& row : pet->PetBuffDatas)
                if (row.Level == petSave->Level) {
                    _petBuffData = &row;
                    break;
                }
    }

    health = MaxHealth();
    shield = MaxShield();
    target.Reset();
    attacking = false;
    _attackSpeedCD = 0;
    IsShield = false;
    IsGunnerStun = false;
    _unyieldingCD = 0;
    attackCount = 0;
    isExploding = false;
    canAttack = true;
    isUnyielding = false;
    ScarecrowCount = 0;  // a pooled scarecrow holds nothing from its last placement
    // AttackSpeed reads _attackSpeedCD, which is why that timer is cleared before this call.
    currentTime = AttackSpeed();

    // Fighting and Death leave the body Static, so a reused unit must be made Dynamic again to
    // move. A scarecrow stays fixed.
    if (auto* body = rb.Get())
        body->SetBodyType(IsScarecrowSoilder() ? engine::RigidbodyType2D::Static
                                               : engine::RigidbodyType2D::Dynamic);
    // Undoes the disabling done by Death.
    for (auto& c : cols)
        if (c) c->SetEnabled(true);

    if (auto* bar = healthbar.Get()) bar->GetSceneObject()->GetTransform().localScale.x = 1;
    if (auto* sbar = shieldbar.Get()) sbar->GetSceneObject()->GetTransform().localScale.x = 0;
    if (auto* ho = healthObj.Get()) ho->SetActive(false);
    if (shield > 0)
        PlayShield();
    else
        StopShield();

    obj->SetActive(true);
    // PlayAnimation ignores a name that is already current, so the old name is emptied to make
    // sure the first clip starts.
    currentAnimation.clear();
    if (auto* sk = skeletonAnimation.Get()) {
        sk->ClearTracks();
        sk->SetToSetupPose();
    }
    bool stands = IsGunnerSoilder() || IsScarecrowSoilder() || IsBomberSoilder();
    PlayAnimation(stands ? kIdle : kWalk, true);

    GetTransform().localPosition = _initialLocalPosition;
    if (auto* p = patrol.Get()) {
        p->Patrolling(this);
        p->IsPatrolling = true;
    }
    // Set last, so LateUpdate finds the unit fully prepared.
    updateRoutine = true;
}

void RoleBehaviour::LateUpdate() {
    if (updateRoutine) InUpdate();
}

// ---- numbers ----------------------------------------------------------------------------------

int64_t RoleBehaviour::DefaultAttack() const {
    // Physical damage wins when the row has both kinds; magic damage is used only when Danage is
    // not positive.
    if (!_role || !_attribute) return 0;
    const AttributeData& d = *_attribute->Data;
    if (d.Danage > 0) return d.Danage;
    return std::max<int64_t>(0, d.MagicDanage);
}

int64_t RoleBehaviour::GetAttack() const {
    int64_t a = DefaultAttack();
    if (!_role || IsBomberSoilder()) return a;
    if (SkillManager* s = Skills())
        a = RoleMath::CareerAttack(a, s->careerAttackValue, s->GetSameRoles(unitName));
    // Only _role was checked above: InitUnit drops a role that has no level row, so a set _role
    // implies a set _attribute.
    const AttributeData& d = *_attribute->Data;
    int64_t result = a;
    if (d.Danage > 0) result = Pet_Attack(a);
    // Starts again from a, so with both kinds of damage in the row the magic result replaces the
    // physical one.
    if (d.MagicDanage > 0) result = Pet_Magic(a);
    return result;
}

// Computed anew at each call, so a skill picked during battle moves the maximum at once while
// health keeps its value. Skill changes come first and the pet scales their result.
int64_t RoleBehaviour::MaxHealth() const {
    if (!_role || !_attribute) return 0;
    const AttributeData& d = *_attribute->Data;
    int64_t h = d.Health;
    SkillManager* s = Skills();
    if (s && !IsRanged() && !IsScarecrowSoilder() && !IsBomberSoilder() && s->soilderMaxHpValue > 0)
        h += RoleMath::OptionCeil(s->soilderMaxHpValue, h);
    if (s && IsRanged() && d.Danage > 0 && s->firePowerMaxHpDownValue > 0)
        h = RoleMath::FirePowerMaxHpDown(h, s->firePowerMaxHpDownValue);
    if (_petBuffData && _petId == "Boss3")
        h = static_cast<int64_t>(RoleMath::PetScale(static_cast<float>(h), _petBuffData->BuffValue));
    return h;
}

int64_t RoleBehaviour::MaxShield() const {
    if (!_role || !IsShieldSoilder()) return 0;
    SkillManager* s = Skills();
    if (!s || s->shieldValue <= 0) return 0;
    // Derived from the full MaxHealth, so skill and pet changes to health also change the shield.
    return RoleMath::OptionCeil(s->shieldValue, MaxHealth());
}

// The wait between two attacks, so a smaller number means faster attacks. The kill bonus applies
// only while _attackSpeedCD, set by KillMonster, is above 0.
float RoleBehaviour::AttackSpeed() const {
    if (!_role || !_attribute) return 0;
    float t = _attribute->Data->AttackSpeed;
    SkillManager* s = Skills();
    if (s && s->killSpeedUp > 0 && _attackSpeedCD > 0) t = RoleMath::KillSpeedUp(t, s->killSpeedUp);
    // A BuffValue of 20 multiplies by 0.8, so 1.5 becomes 1.2 before PetRound.
    if (_petBuffData && _petId == "ArcherGoblin" && IsArcherSoilder())
        t = RoleMath::PetRound(t * (1.0f - _petBuffData->BuffValue / 100.0f));
    return t;
}

float RoleBehaviour::DetectionRadius() const {
    if (!_role || !_attribute) return 0;
    float r = _attribute->Data->DetectionRadius;
    SkillManager* s = Skills();
    if (s && s->detectionRadiusValue > 0) r = RoleMath::PercentUpWhole(r, s->detectionRadiusValue);
    return r;
}

float RoleBehaviour::GetSpeed() const {
    if (!_role || !_attribute) return 0;
    float v = _attribute->Data->Speed;
    SkillManager* s = Skills();
    if (s && s->speedUp > 0) v = RoleMath::PercentUpWhole(v, s->speedUp);
    if (_petBuffData && _petId == "RedGoblin") v = RoleMath::PetScale(v, _petBuffData->BuffValue);
    return v;
}

int64_t RoleBehaviour::Pet_Attack(int64_t a) const {
    if (!_petBuffData) return a;
    bool melee = !IsRanged();
    if ((_petId == "Goblin" && IsWarriorSoilder()) || (_petId == "Boss1" && melee))
        return static_cast<int64_t>(RoleMath::PetScale(static_cast<float>(a), _petBuffData->BuffValue));
    return a;
}

int64_t RoleBehaviour::Pet_Magic(int64_t a) const {
    if (_petBuffData && _petId == "WizardGoblin")
        return static_cast<int64_t>(RoleMath::PetScale(static_cast<float>(a), _petBuffData->BuffValue));
    return a;
}

int64_t RoleBehaviour::Pet_PhysicalResistance(int64_t r) const {
    if (!_petBuffData) return r;
    if (_petId == "HeavyGoblin" && IsGiant())
        return static_cast<int64_t>(RoleMath::PetScale(static_cast<float>(r), _petBuffData->BuffValue));
    // This pet's resistance bonus is a fixed tenth, 50 becoming 55; its BuffValue is used in Heal
    // instead.
    if (_petId == "Boss2") return static_cast<int64_t>(RoleMath::PetRound(static_cast<float>(r) * 1.1f));
    return r;
}

int64_t RoleBehaviour::Pet_MagicResistance(int64_t r) const {
    if (_petBuffData && _petId == "Boss2")
        return static_cast<int64_t>(RoleMath::PetRound(static_cast<float>(r) * 1.1f));
    return r;
}

// Lowers the value passed in: with a BuffValue of 25, 40 becomes 30.
int64_t RoleBehaviour::Pet_PhysicalPenetration(int64_t r) const {
    if (_petBuffData && _petId == "WarriorGoblin")
        return static_cast<int64_t>(
            RoleMath::PetRound(static_cast<float>(r) * (1.0f - _petBuffData->BuffValue / 100.0f)));
    return r;
}

// ---- the per-frame routine --------------------------------------------------------------------

void RoleBehaviour::InUpdate() {
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    // A stopped clock freezes the whole routine, including target searches that do not depend on
    // dt.
    if (rt->TimeScale() == 0) return;
    float dt = rt->DeltaTime();
    static const engine::LayerMask enemy = engine::LayerMask::GetMask({"Enemy"});

    if (IsScarecrowSoilder()) {
        // The count is tested once before the scan, not for each monster. RefreshScarecrow changes
        // it when monsters report through the callback below.
        if (ScarecrowCount <= 3) {
            engine::Physics2D::OverlapCircleNonAlloc(Position2D(), 4, enemy, _query);
            for (auto* c : _query) {
                // Only the circle collider stands for a monster here, so its other shapes do not
                // address it a second time.
                if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
                auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>();
                // The monster may keep the callback for longer than the scarecrow exists, so it
                // holds a Ref and checks it before use.
                if (Alive(m))
                    m->SetTargetToScarecrow(this, [self = engine::Ref<RoleBehaviour>(this)](bool add) {
                        if (self) self->RefreshScarecrow(add);
                    });
            }
        }
        return;
    }

    if (IsBomberSoilder()) {
        // The blast has gone off, and the unit only waits for its "die" clip to end.
        if (isExploding) return;
        if (!target) {
            MonsterBehaviour* nearest = ScanMonsters(Position2D(), 4);
            if (nearest) {
                target = nearest;
                PlayAnimation(kWalk, true);
            } else {
                PlayAnimation(kIdle, true);
            }
        }
        MonsterBehaviour* t = target.Get();
        // Once contact has started the "die" clip, the chase must stop, or the walk clip would
        // replace it before its event sets off the blast.
        if (t && !t->IsDead() && currentAnimation != kDie) {
            if (auto* body = rb.Get())
                body->SetVelocity(GroupMath::Direction(t->GetTransform().Position().xy() - Position2D()) *
                                  GetSpeed());
            PlayAnimation(kWalk, true);
        } else if (t && t->IsDead()) {
            // its prey died before contact: look for another instead of running at a corpse
            target.Reset();
            if (auto* body = rb.Get()) body->SetVelocity({});
        }
        SetInitialFlipX();
        return;
    }

    if (IsRanged()) {
        // canAttack stays true until the clip's "atk" event, so the target is chosen afresh each
        // frame up to the shot. Repeating PlayAnimation does not restart the running clip. During
        // the wait after a shot the old target is kept.
        if (canAttack) {
            DetectEnemies();
            if (target) {
                attacking = true;
                PlayAnimation(kAtk, false);
            }
        }
        if (!target) {
            PlayAnimation(IsDontWalk() ? kIdle : kWalk, true);
            if (auto* p = patrol.Get()) p->ResumePatrol();
            if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        } else {
            if (auto* p = patrol.Get()) p->PausePatrol();
            // Holds the shooter in place while it has a target; the branch above frees it again.
            if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
        }
    } else if (attacking && canAttack && target && currentAnimation != kAtk) {
        // Melee units get their target from OnContact, so here they only need to start the next
        // swing once the wait is over.
        PlayAnimation(kAtk, false);
    }
    SetInitialFlipX();

    if (!canAttack) {
        currentTime += dt;
        // AttackSpeed is read live, so a kill bonus gained during the wait shortens that same
        // wait.
        if (currentTime >= AttackSpeed()) {
            currentTime = 0;
            canAttack = true;
        }
    }
    // Runs until just below 0 and then rests; AttackSpeed tests for more than 0.
    if (_attackSpeedCD >= 0) _attackSpeedCD -= dt;

    SkillManager* s = Skills();
    if (IsGiant() && s && s->healingValue > 0) {
        // healTime also drives the paladin's pulse below, so a unit that was both would run both
        // from one clock.
        healTime += dt;
        if (healTime >= 2) {
            healTime = 0;
            Heal(RoleMath::OptionCeil(s->healingValue, MaxHealth()));
        }
    }
    if (IsPaladinSoilder()) {
        healTime += dt;
        if (healTime >= 3) {
            healTime = 0;
            static const engine::LayerMask roles = engine::LayerMask::GetMask({"Role"});
            int lifeRate = s ? s->lifeRateValue : 0;
            // Every 3 seconds the paladin heals the other soldiers within 4 units, each by an
            // amount based on its own MaxHealth, and leaves itself out.
            engine::Physics2D::OverlapCircleNonAlloc(Position2D(), 4, roles, _query);
            for (auto* c : _query) {
                auto* other = c->GetSceneObject()->GetComponent<RoleBehaviour>();
                if (!other || other == this) continue;
                other->Heal(RoleMath::PaladinHeal(lifeRate, other->MaxHealth()));
            }
        }
    }

    // A warrior held up by ApplyDamage gets 5 more seconds. The flag falls only after DestroyUnit,
    // and from then on PlayAnimation refuses to replace the "die" clip.
    if (isUnyielding) {
        _unyieldingCD += dt;
        if (_unyieldingCD >= 5) {
            _unyieldingCD = 0;
            DestroyUnit();
            isUnyielding = false;
        }
    }
}

// Fills _detected with the living monsters in range and returns the nearest, or null when there is
// none. DetectEnemies goes on to read _detected, and _query is shared with the other searches, so
// neither outlasts the next scan.
MonsterBehaviour* RoleBehaviour::ScanMonsters(Vector2 here, float radius) {
    static const engine::LayerMask enemy = engine::LayerMask::GetMask({"Enemy"});
    _detected.clear();
    engine::Physics2D::OverlapCircleNonAlloc(here, radius, enemy, _query);
    // Two short passes rather than one long one: a crowd's objects are spread over memory, and
    // small loop bodies let the lookups of many colliders wait on memory at once.
    for (auto* c : _query) {
        if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
        auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>();
        if (Alive(m)) _detected.push_back({0, m});
    }
    MonsterBehaviour* nearest = nullptr;
    float best = 0;
    for (DetectedAt& at : _detected) {
        at.distance = Vector2::Distance(here, at.monster->GetTransform().Position().xy());
        // The strict comparison keeps the first of equally distant monsters, which DetectEnemies
        // relies on for its order.
        if (!nearest || at.distance < best) {
            nearest = at.monster;
            best = at.distance;
        }
    }
    return nearest;
}

void RoleBehaviour::DetectEnemies() {
    detectedEnemies.clear();
    MonsterBehaviour* nearest = ScanMonsters(Position2D(), DetectionRadius());
    // The nearest first, then the others by distance, ties in the order the query found them; the
    // nearest stands once however many of its colliders the query met. Distances are never
    // negative, so their bits sort as the numbers do, and one integer key carries the tie-break.
    _detectOrder.clear();
    bool nearestPlaced = false;
    for (uint32_t i = 0; i < _detected.size(); ++i) {
        const DetectedAt& d = _detected[i];
        // The distance bits fill the upper half and the index the lower. Distance 1.0 at index 3
        // gives 0x3F80000000000003, which sorts before distance 2.0 at index 0,
        // 0x4000000000000000.
        uint64_t key = (static_cast<uint64_t>(std::bit_cast<uint32_t>(d.distance)) << 32) | i;
        if (d.monster == nearest) {
            if (nearestPlaced) continue;
            nearestPlaced = true;
            key = i;  // ahead of everything, even a distance that does not compare
        }
        _detectOrder.push_back(key);
    }
    RoleMath::SortDistanceKeys(_detectOrder, _detectScratch);
    // The cast drops the distance half and leaves the index into _detected.
    for (uint64_t key : _detectOrder)
        detectedEnemies.emplace_back(_detected[static_cast<uint32_t>(key)].monster);
    // Null when nothing is in range, which also clears an earlier target.
    target = nearest;
}

// ---- contact and attacks ----------------------------------------------------------------------

void RoleBehaviour::OnTriggerEnter(engine::Collider* other) {
    OnContact(other);
}

void RoleBehaviour::OnContact(engine::Collider* other) {
    auto* m = other ? other->GetSceneObject()->GetComponent<MonsterBehaviour>() : nullptr;
    // Ranged units find targets by radius and ignore contact; a unit in mid-swing keeps to the
    // swing it has begun.
    if (!m || IsDead() || currentAnimation == kAtk || IsRanged()) return;
    if (IsBomberSoilder()) {
        // Touching another monster on the way does nothing. The "die" clip carries the event that
        // sets off the blast.
        if (target == m) PlayAnimation(kDie, false);
        return;
    }
    if (m->IsDead() || target) return;
    attacking = true;
    target = m;
    // Stops the unit at the point of contact; ResetTarget makes it movable again.
    if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
    if (auto* g = group.Get()) {
        MonsterBehaviour* shared = g->CurrentSharedTarget.Get();
        // Anyone may fill an empty shared target, but only the leader may move the group from one
        // monster to another.
        if (!shared || (shared != m && g->Leader == this)) g->CurrentSharedTarget = m;
    }
}

void RoleBehaviour::OnAnimationEvent(engine::TrackEntry& /*trackEntry*/, const engine::SkeletonEvent& e) {
    if (e.name == kDie && IsBomberSoilder()) {
        DestroyUnit();
        return;
    }
    // Testing canAttack here keeps a clip with several "atk" events to one attack per wait.
    if (e.name != kAtk || !attacking || !canAttack) return;
    MonsterBehaviour* t = target.Get();
    if (Alive(t)) {
        if (IsRanged())
            Shoot();
        else
            MeleeAttack();
        // The wait starts even when Shoot returned without firing anything.
        canAttack = false;
        currentTime = 0;
        // Leaving "atk" is needed for the next attack, since PlayAnimation ignores a clip that is
        // already current.
        PlayAnimation(kIdle, true);
        if (Alive(target.Get())) return;
    }
    // Reached when the target was dead before the attack or died from it.
    ResetTarget();
}

void RoleBehaviour::MeleeAttack() {
    MonsterBehaviour* t = target.Get();
    if (!t) return;
    t->TakeDamage(this);
    // Runs after the damage, so the monster handed on may already be dead.
    AttackAfter(t);
}

void RoleBehaviour::AttackAfter(MonsterBehaviour* monster) {
    SkillManager* s = Skills();
    if (IsGiant() && s && !s->smashingSkillId.empty()) SpawnSkill(s->smashingSkillId, monster);
    if (IsPaladinSoilder()) {
        // The count passes 6 on the seventh hit, which spawns the skill and starts again from 0.
        if (++attackCount > 6) {
            attackCount = 0;
            std::string id = s && !s->mysticSurgeSkillId.empty() ? s->mysticSurgeSkillId : "Skill_Paladin";
            SpawnSkill(id, monster);
        }
    }
}

void RoleBehaviour::SpawnSkill(const std::string& id, MonsterBehaviour* at) {
    if (!at) return;
    if (auto* skill = BattleServices::PopSkill(id)) skill->Init(id, this, at);
}

void RoleBehaviour::Shoot() {
    // The list may date from an earlier frame, so its first entry can be empty by now.
    if (detectedEnemies.empty() || !detectedEnemies.front()) return;
    target = detectedEnemies.front();
    MonsterBehaviour* t = target.Get();
    SkillManager* s = Skills();
    Vector3 from = shootTra ? shootTra->GetTransform().Position() : GetTransform().Position();
    if (IsGunnerSoilder() && s && s->restraintRoundValue > 0) {
        // The old count is compared: three shots see 0, 1 and 2, and the fourth sees 3 and becomes
        // the stun orb. It replaces the normal shot, hence the return.
        if (attackCount++ >= 3) {
            attackCount = 0;
            IsGunnerStun = true;
            if (auto* orb = BattleServices::PopProjectile("GunnuyOrb_Stun", nullptr)) {
                orb->GetTransform().SetPosition(GetTransform().Position());
                orb->GetTransform().SetRotationZ(RoleMath::FacingAngle(t->GetTransform().Position() - from));
                orb->SetTarget(this, nullptr, t->GetSceneObject());
            }
            BattleServices::PlaySound("Magic");
            return;
        }
    }
    if (IsMagicalSoilder() && s && !s->arcaneChargeSkillId.empty()) {
        // Six normal shots see 0 to 5; the seventh sees 6 and releases the charge instead of an
        // arrow.
        if (attackCount++ >= 6) {
            attackCount = 0;
            if (auto* charge = BattleServices::PopSkill(s->arcaneChargeSkillId))
                charge->Init(s->arcaneChargeSkillId, this, t);
            return;
        }
    }
    if (!arrowTemplate) return;
    JQ::Shoot* arrow = BattleServices::PopProjectile("", arrowTemplate);
    if (!arrow) return;
    arrow->GetTransform().SetPosition(from);
    arrow->GetTransform().SetRotationZ(RoleMath::FacingAngle(t->GetTransform().Position() - from));
    arrow->SetTarget(this, nullptr, t->GetSceneObject());
    if (IsMagicalSoilder()) BattleServices::PlaySound("Magic");
}

// Frees the unit to move and look again. The group's shared target is left as it is.
void RoleBehaviour::ResetTarget() {
    target.Reset();
    if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    attacking = false;
    IsShield = false;
    PlayAnimation(IsDontWalk() ? kIdle : kWalk, true);
}

// "hit" falls back to idle so that a later hit can play it again. "die" ends a bomber through
// Death, while for the others Death has already run and only the object is left to hide.
void RoleBehaviour::OnAnimationComplete(engine::TrackEntry& trackEntry) {
    const std::string& name = trackEntry.AnimationName();
    if (name == kHit) {
        PlayAnimation(kIdle, true);
    } else if (name == kDie) {
        if (IsBomberSoilder()) {
            Death();
        } else {
            GetSceneObject()->SetActive(false);
            target.Reset();
            attacking = false;
        }
    }
}

void RoleBehaviour::PlayAnimation(const std::string& animationName, bool isLoop) {
    auto* sk = skeletonAnimation.Get();
    // Callers ask for a clip every frame, so a repeated name must not restart it. To replay a
    // clip, another one has to come in between.
    if (!sk || animationName == currentAnimation) return;
    // Nothing may replace the death clip of a unit that is out of health, unless it is being held
    // up as unyielding.
    if (currentAnimation == kDie && health <= 0 && !isUnyielding) return;
    currentAnimation = animationName;
    sk->SetAnimation(0, animationName, isLoop);
}

void RoleBehaviour::SetInitialFlipX() {
    auto* sk = skeletonAnimation.Get();
    if (!sk) return;
    // What the unit faces, in order: its own target, the group's shared target, then its patrol
    // spot.
    engine::SceneObject* point = nullptr;
    if (auto* t = target.Get())
        point = t->GetSceneObject();
    else if (auto* g = group.Get(); g && g->CurrentSharedTarget)
        point = g->CurrentSharedTarget->GetSceneObject();
    else if (auto* p = patrol.Get())
        point = p->CurrentPatrolSpot();
    if (!point) {
        sk->scaleX = -1;
        return;
    }
    // A scaleX of -1 is used for a point to the right, and also above when there is nothing to
    // face.
    sk->scaleX = GetTransform().Position().x < point->GetTransform().Position().x ? -1.0f : 1.0f;
}

// ---- damage and heals -------------------------------------------------------------------------

void RoleBehaviour::TakeDamage(MonsterBehaviour* monster, float value) {
    if (health <= 0 || !monster) return;
    int64_t v = RoleMath::HitValue(monster->GetAttack(), value);
    const JQ::Attribute* ma = monster->Attribute();
    const AttributeData* md = ma && ma->Data ? &*ma->Data : nullptr;
    const AttributeData* mine = _attribute && _role ? &*_attribute->Data : nullptr;
    if (md && mine) {
        // The attacker's row decides which resistance counts, physical first. An attack of 30
        // against a resistance of 12 leaves 18; zero or negative resistance changes nothing.
        if (md->Danage > 0) {
            int64_t r = Pet_PhysicalResistance(mine->PhysicalResistance);
            if (r > 0) v -= r;
        } else if (md->MagicDanage > 0) {
            int64_t r = Pet_MagicResistance(mine->MagicResistance);
            if (r > 0) v -= r;
        }
    }
    // A unit that fell or is held up as unyielding neither alerts its group nor strikes back.
    if (!ApplyDamage(v)) return;
    if (IsScarecrowSoilder()) PlayAnimation(kHit, false);
    GroupBehaviour* g = group.Get();
    // The first member hit while the group is idle becomes leader and makes the attacker
    // everyone's target.
    if (!target && !attacking && g && !g->CurrentSharedTarget) {
        PauseAllPatrols();
        if (auto* body = rb.Get()) body->SetVelocity({});
        g->Leader = this;
        g->CurrentSharedTarget = monster;
    }
    SkillManager* s = Skills();
    // Only melee soldiers strike back, and only at living melee monsters. The amount comes from
    // MaxHealth, not from the damage taken.
    if (s && s->soilderReboundValue > 0 && !IsRanged() && !IsScarecrowSoilder() && !IsBomberSoilder() &&
        !monster->IsRanged() && !monster->IsDead())
        monster->TakeDamage(RoleMath::OptionCeil(s->soilderReboundValue, MaxHealth()));
    // Death is tested again because the rebound above may have killed the monster. An attack of
    // 200 returns 10.
    if (_petBuffData && _petId == "Boss3" && !monster->IsDead())
        monster->TakeDamage(
            static_cast<int64_t>(RoleMath::PetRound(0.05f * static_cast<float>(GetAttack()))));
}

// For damage without a known attacker: the caller names the kind, and there is no group alert and
// no striking back.
void RoleBehaviour::TakeDamage(int64_t attack, bool isMagic, float value) {
    if (health <= 0) return;
    int64_t v = RoleMath::HitValue(attack, value);
    if (const AttributeData* mine = _attribute && _role ? &*_attribute->Data : nullptr) {
        int64_t r = isMagic ? Pet_MagicResistance(mine->MagicResistance)
                            : Pet_PhysicalResistance(mine->PhysicalResistance);
        if (r > 0) v -= r;
    }
    if (ApplyDamage(v) && IsScarecrowSoilder()) PlayAnimation(kHit, false);
}

// Steps 4 to 8 of a hit; true when the soldier is still standing afterwards.
bool RoleBehaviour::ApplyDamage(int64_t v) {
    SkillManager* s = Skills();
    // Works from the health before this hit, so it must run before the damage is applied.
    if (IsShieldSoilder() && v > 0 && s && s->steadfastValue > 0)
        v = RoleMath::SteadfastCut(v, health, MaxHealth(), s->steadfastValue, s->steadfastValue2);
    int64_t d = RoleMath::FinalDamage(v, isUnyielding);
    auto after = RoleMath::ApplyDamage(health, shield, d);
    health = after.health;
    shield = after.shield;
    if (shield <= 0) StopShield();
    // The health bar stays hidden while any shield is left.
    RedrawHealthBar(shield <= 0);
    if (health > 0) return true;
    // Already being held up: InUpdate ends this unit when its time runs out.
    if (isUnyielding) return false;
    if (IsBomberSoilder()) {
        // A bomber does not die here; the event in this clip leads through DestroyUnit to Explode.
        PlayAnimation(kDie, false);
        return false;
    }
    // With an unyieldValue of 30, rolls below 30 keep the warrior up. The gameplay random stream
    // is drawn from only for warriors while the skill is active.
    if (IsWarriorSoilder() && s && s->unyieldValue > 0 &&
        engine::RandomStreams::Gameplay().Range(0, 100) < s->unyieldValue) {
        isUnyielding = true;
        return false;
    }
    DestroyUnit();
    return false;
}

void RoleBehaviour::RedrawHealthBar(bool show) {
    if (auto* bar = healthbar.Get())
        bar->GetSceneObject()->GetTransform().localScale.x = RoleMath::HealthFill(health, MaxHealth());
    if (auto* ho = healthObj.Get()) ho->SetActive(show);
}

void RoleBehaviour::Heal(int64_t amount) {
    if (_petBuffData && _petId == "Boss2")
        amount =
            static_cast<int64_t>(RoleMath::PetScale(static_cast<float>(amount), _petBuffData->BuffValue));
    int64_t max = MaxHealth();
    health = RoleMath::Heal(health, amount, max);
    // A full heal hides the bar again.
    RedrawHealthBar(health < max);
}

void RoleBehaviour::KillMonster() {
    SkillManager* s = Skills();
    // Opens three seconds of faster attacks. Another kill sets the timer back to 3 and does not
    // add to it.
    if (s && s->killSpeedUp > 0) _attackSpeedCD = 3;
    if (s && s->killHpUpValue > 0 && health > 0 && health < MaxHealth())
        Heal(RoleMath::OptionCeil(s->killHpUpValue, MaxHealth()));
    if (_petBuffData && _petId == "Boss1")
        if (GM* gm = GM::Instance.Get()) gm->ChangeGold(1);
}

void RoleBehaviour::RefreshScarecrow(bool add) {
    // Clamped so that a release without a matching hold cannot take the count below 0.
    ScarecrowCount = std::max(0, ScarecrowCount + (add ? 1 : -1));
}

void RoleBehaviour::OnSingal_SelectSkillData(const Signal_SelectSkillData& signal) {
    if (health <= 0 && !isUnyielding) return;
    // The skill changes what the fill is measured against, so the bar is redrawn; health itself is
    // not changed.
    if (signal.value == "SkillOption_SolidRock" && !IsRanged())
        if (auto* bar = healthbar.Get())
            bar->GetSceneObject()->GetTransform().localScale.x = RoleMath::HealthFill(health, MaxHealth());
}

// ---- death ------------------------------------------------------------------------------------

void RoleBehaviour::DestroyUnit() {
    if (IsBomberSoilder()) {
        Explode();
        return;
    }
    SkillManager* s = Skills();
    if (s && s->aminosValue > 0) {
        static const engine::LayerMask enemy = engine::LayerMask::GetMask({"Enemy"});
        float radius = (circleCollider ? circleCollider->radius : 0) + 0.3f;
        // Needs _role, so the blast has to come before Death, which clears it and would make
        // GetAttack return 0. With a collider radius of 0.5 it reaches 0.8.
        int64_t blast = RoleMath::OptionCeil(s->aminosValue, GetAttack());
        engine::Physics2D::OverlapCircleNonAlloc(Position2D(), radius, enemy, _query);
        for (auto* c : _query) {
            auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>();
            if (Alive(m)) m->TakeDamage(blast);
        }
    }
    Death();
}

void RoleBehaviour::Explode() {
    if (isExploding) return;
    // Set before any damage is dealt, so a call that leads back here cannot set off a second
    // blast.
    isExploding = true;
    if (deathEffect) BattleServices::SpawnEffect(*deathEffect, GetTransform().Position(), 3);
    if (auto* body = rb.Get()) {
        body->SetVelocity({});
        body->SetBodyType(engine::RigidbodyType2D::Static);
    }
    static const engine::LayerMask enemy = engine::LayerMask::GetMask({"Enemy"});
    engine::Physics2D::OverlapCircleNonAlloc(Position2D(), 3, enemy, _query);
    std::vector<engine::Ref<MonsterBehaviour>> hit;
    for (auto* c : _query)
        if (auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>(); Alive(m)) hit.emplace_back(m);
    // Monsters are gathered before the first is hit, then checked again, since an earlier hit in
    // this loop may have killed or removed one.
    for (auto& m : hit)
        if (Alive(m.Get())) m->TakeDamage(this);
    health = 0;
    // The "die" clip may already have run out (the explosion came from its event): finish now.
    if (currentAnimation != kDie || !skeletonAnimation) Death();
}

void RoleBehaviour::Death() {
    // A stopped routine on a hidden object means this death is already finished.
    if (!updateRoutine && !GetSceneObject()->ActiveSelf()) return;
    BattleServices::PlaySound("Death");
    // Explode has already shown the bomber's effect.
    if (!IsBomberSoilder()) SpawnDeathEffects();
    // From here the number getters return 0, so anything that needs this unit's values must run
    // earlier.
    _role = nullptr;
    if (auto* body = rb.Get()) {
        body->SetVelocity({});
        body->SetBodyType(engine::RigidbodyType2D::Static);
    }
    // Keeps searches and contacts from finding the body while its death clip plays.
    for (auto& c : cols)
        if (c) c->SetEnabled(false);
    updateRoutine = false;
    StopShield();
    if (IsBomberSoilder() || !skeletonAnimation) {
        GetSceneObject()->SetActive(false);
    } else {
        PlayAnimation(kDie, false);
        // If the clip could not start, no completion would ever come to hide the object.
        if (currentAnimation != kDie) GetSceneObject()->SetActive(false);
    }
}

void RoleBehaviour::SpawnDeathEffects() {
    if (deathEffect) BattleServices::SpawnEffect(*deathEffect, GetTransform().Position(), 3);
    BattleServices::SpawnSplat(GetTransform().Position());
}

void RoleBehaviour::PlayShield() {
    // The effect is fetched once and then only switched on and off. Its local transform is reset
    // because a pooled object may still carry old values.
    if (!effectObj) {
        engine::SceneObject* parent = centerTra ? centerTra.Get() : GetSceneObject();
        if (engine::SceneObject* e = BattleServices::PopTemplate("Skill_Shield", parent)) {
            e->GetTransform().localPosition = {};
            e->GetTransform().localRotationZ = 0;
            e->GetTransform().localScale = Vector3::One();
            effectObj = e;
        }
    }
    if (effectObj) effectObj->SetActive(true);
}

void RoleBehaviour::StopShield() {
    if (auto* e = effectObj.Get()) e->SetActive(false);
}

// Despite the plural, this touches only the unit's own patrol.
void RoleBehaviour::PauseAllPatrols() {
    if (auto* p = patrol.Get()) p->PausePatrol();
}

void RoleBehaviour::ResumeAllPatrols() {
    if (auto* p = patrol.Get()) p->ResumePatrol();
}

// ---- pointer ----------------------------------------------------------------------------------

void RoleBehaviour::OnTouchBegan() {
    // A touch is treated as a mouse press, and all pointer input goes on to moveCharacter when
    // there is one.
    OnMouseDown();
}
void RoleBehaviour::OnMouseDown() {
    if (auto* m = moveCharacter.Get()) m->OnMouseDown();
}
void RoleBehaviour::OnMouseEnter() {
    if (auto* m = moveCharacter.Get()) m->OnMouseEnter();
}
void RoleBehaviour::OnMouseExit() {
    if (auto* m = moveCharacter.Get()) m->OnMouseExit();
}

}  // namespace JQ
