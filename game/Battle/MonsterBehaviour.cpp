/*
 * Runs a monster from spawn to death. Awake caches the body, colliders and start position,
 * InitUnit resets all state for a new spawn, and LateUpdate then steps the main, burn and summon
 * routines, each behind its own flag. The per-frame code picks targets and starts animations,
 * while hits and boss skills land in the skeleton's events, and the end of an animation decides
 * what plays next. Health losses are followed by RefeshState, which starts the death once per
 * spawn. DestroyUnit clears _monster, and with it the statistics and skills.
 */
#include "Battle/MonsterBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Battle/BattleServices.h"
#include "Battle/Castle.h"
#include "Battle/FireManager.h"
#include "Battle/FireWall.h"
#include "Battle/GM.h"
#include "Battle/MonsterAttack_Boss1.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/MonsterSkill_Boss1.h"
#include "Battle/MonsterSkill_Boss2.h"
#include "Battle/MonsterSupport.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/Shoot.h"
#include "Battle/SkillManager.h"
#include "Battle/Skill_Boss3.h"
#include "Battle/SplatManager.h"
#include "Battle/WaveSpawner.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace JQ {

using engine::Vector2;
using engine::Vector3;
namespace MS = MonsterSupport;

// ---- accessors ----------------------------------------------------------------------------

namespace {

// Also covers a null monster, so after DestroyUnit has cleared _monster the skill code finds
// nothing to run.
const SkillData* SkillOf(const Monster* m) {
    return m && m->SkillData ? &*m->SkillData : nullptr;
}

const AttributeData* DataOf(const Attribute* a) {
    return a && a->Data ? &*a->Data : nullptr;
}

RoleBehaviour* RoleOn(engine::Collider* c) {
    return c ? c->GetSceneObject()->GetComponent<RoleBehaviour>() : nullptr;
}

// The last Boss2 that rebuilt the aura; the aura is emptied when that boss dies.
engine::Ref<MonsterBehaviour>& AuraOwner() {
    static engine::Ref<MonsterBehaviour> owner;
    return owner;
}

}  // namespace

const std::vector<std::string>& MonsterBehaviour::_allKeys() {
    return Const::Monster_Keys;
}
RoleBehaviour* MonsterBehaviour::Target() const {
    return target.Get();
}
engine::Rigidbody2D* MonsterBehaviour::Rigidbody() const {
    return rb.Get();
}

bool MonsterBehaviour::IsBoss() const {
    return std::find(Const::Boss_Keys.begin(), Const::Boss_Keys.end(), unitName) != Const::Boss_Keys.end();
}
bool MonsterBehaviour::IsBoss1() const {
    return unitName == "Boss1";
}
bool MonsterBehaviour::IsBoss2() const {
    return unitName == "Boss2";
}

// Membership in the GM's list is the whole state of the aura. Clearing or rebuilding that list
// takes the bonus away at once, with nothing to undo on the monster.
bool MonsterBehaviour::InAura() const {
    GM* gm = GM::Instance.Get();
    if (!gm) return false;
    for (const auto& m : gm->MonsterBuff_Boss2)
        if (m.Get() == this) return true;
    return false;
}

// ---- statistics ---------------------------------------------------------------------------

int64_t MonsterBehaviour::DefaultAttack() const {
    // Physical damage wins when both values are set, and magic is used only when the physical one
    // is not above 0. Physical 0 and magic 12 give 12; a negative magic value gives 0.
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    if (!d) return 0;
    return d->Danage > 0 ? d->Danage : std::max<int64_t>(0, d->MagicDanage);
}

// Worked out from the current health at each call and never stored, so healing can end a rage just
// as damage can start one.
bool MonsterBehaviour::IsRage() const {
    const SkillData* s = SkillOf(_monster);
    const AttributeData* d = DataOf(_attribute);
    if (!s || s->Type != SkillType::Rage || !d) return false;
    return MonsterMath::IsRage(health, d->Health, s->Value);
}

int64_t MonsterBehaviour::GetAttack() const {
    if (!_monster) return 0;
    int64_t a = DefaultAttack();
    // Rage is applied first and the aura second, so the aura builds on the raged value.
    if (IsRage()) a = MonsterMath::RageScaled(a, _monster->SkillData->Value3);
    if (InAura()) a = MonsterMath::AuraAttack(a);
    return a;
}

// The result is used as the seconds between two attacks, so a smaller number means a faster
// monster. Without data it falls back to 1.
float MonsterBehaviour::GetAttackSpeed() const {
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    if (!d) return 1;
    bool rage = IsRage();
    return MonsterMath::AttackSpeed(d->AttackSpeed, rage, rage ? _monster->SkillData->Value2 : 0, InAura());
}

float MonsterBehaviour::GetSpeed() const {
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    if (!d) return 1;
    float s = d->Speed;
    // Value3 is a percentage: speed 2 with Value3 20 becomes 2.4. The aura has no part in the
    // speed.
    if (IsRage()) s *= 1.0f + static_cast<float>(_monster->SkillData->Value3) / 100.0f;
    return s;
}

float MonsterBehaviour::GetDetectionRadius() const {
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    if (!d) return 0;
    float r = d->DetectionRadius;
    // A radius of 0 stays 0 here, so rage cannot push a contact fighter into the radius branch of
    // InUpdate.
    if (IsRage()) r *= 1.0f + static_cast<float>(_monster->SkillData->Value3) / 100.0f;
    return r;
}

int64_t MonsterBehaviour::GetPhysicalResistance() const {
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    if (!d) return 0;
    return IsRage() ? MonsterMath::RageScaled(d->PhysicalResistance, _monster->SkillData->Value3)
                    : d->PhysicalResistance;
}

int64_t MonsterBehaviour::GetMagicResistance() const {
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    if (!d) return 0;
    return IsRage() ? MonsterMath::RageScaled(d->MagicResistance, _monster->SkillData->Value3)
                    : d->MagicResistance;
}

// ---- life cycle ---------------------------------------------------------------------------

void MonsterBehaviour::Awake() {
    engine::SceneObject* obj = GetSceneObject();
    // InitUnit puts the object back to this place on each spawn, so it has to be recorded before
    // anything moves the monster.
    _initialLocalPosition = obj->GetTransform().localPosition;
    rb = obj->GetComponent<engine::Rigidbody2D>();
    cols.clear();
    // Inactive children are included, because InitUnit and DestroyUnit switch the whole set on and
    // off together.
    for (auto* c : obj->GetComponentsInChildren<engine::Collider>(true)) cols.emplace_back(c);
    if (!skeletonAnimation) skeletonAnimation = obj->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (auto* sk = skeletonAnimation.Get()) {
        // The listeners hold a reference and not a bare pointer, so a callback that comes after
        // the monster is gone finds it empty and does nothing.
        engine::Ref<MonsterBehaviour> self(this);
        _eventListener = sk->AddEventListener(
            [self](engine::TrackEntry& t, const engine::SkeletonEvent& e) {
                if (auto* m = self.Get()) m->OnAnimationEvent(t, e);
            },
            this);
        _completeListener = sk->AddCompleteListener(
            [self](engine::TrackEntry& t) {
                if (auto* m = self.Get()) m->OnAnimationComplete(t);
            },
            this);
    }
}

void MonsterBehaviour::OnDestroy() {
    if (auto* sk = skeletonAnimation.Get()) {
        // The skeleton may outlive this component, so both listeners are taken off by the handles
        // kept in Awake.
        sk->RemoveEventListener(_eventListener);
        sk->RemoveCompleteListener(_completeListener);
    }
    StopRoutines();
}

void MonsterBehaviour::StopRoutines() {
    updateCoroutine = false;
    burnCoroutine = false;
    goblinSummonCoroutine = false;
}

// Resets everything an earlier life may have left behind, since the same object is used again. The
// data rows are looked up first, because the health, the attack interval and the skill timer below
// are read from them.
void MonsterBehaviour::InitUnit(MonsterGroupBehaviour* groupBehaviour, int level) {
    _level = level;
    auto* data = Managers::Get<Manager_Data>();
    _monster = data ? data->GetMonster(unitName) : nullptr;
    _attribute = _monster ? Manager_Data::GetAttribute(_monster->Attributes, level) : nullptr;
    if (_monster && !_attribute && !_monster->Attributes.empty()) {
        // A wave asked for a level the configuration lacks; the strongest row keeps it playable.
        engine::Log::Warning("[MonsterBehaviour] " + unitName + " has no level " + std::to_string(level) +
                             ", using its last level");
        _attribute = &_monster->Attributes.back();
    }
    group = groupBehaviour;

    const AttributeData* d = DataOf(_attribute);
    health = d ? d->Health : 0;
    skilling = attackingCastle = attacking = false;
    // The callback is told of the release before the target is forgotten, so a scarecrow from the
    // last life is not left counting this monster.
    ReleaseScarecrow();
    target.Reset();

    // The interval starts full and canAttack is set, so the first attack does not have to wait.
    currentTime = GetAttackSpeed();
    canAttack = true;

    if (auto* body = rb.Get()) {
        // Undoes DestroyUnit, which takes the body out of the simulation, and the attack code,
        // which makes it static.
        body->SetSimulated(true);
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    }
    _isBurning = false;
    for (auto& c : cols)
        if (auto* col = c.Get()) col->SetEnabled(true);
    stunTime = 0;

    const SkillData* s = SkillOf(_monster);
    // Boss2 starts with a full cooldown and can use its skill as soon as the castle is near
    // enough. The others start at 0 and wait out the whole time once.
    skillCDTime = IsBoss2() && s ? static_cast<float>(s->Value) : 0.0f;
    skillCount = 0;

    if (auto* bar = healthbar.Get()) bar->GetTransform().localScale.x = 1;
    if (auto* hb = healthObj.Get()) hb->SetActive(false);

    GetSceneObject()->GetTransform().localPosition = _initialLocalPosition;
    GetSceneObject()->SetActive(true);

    if (auto* sk = skeletonAnimation.Get()) {
        sk->ClearTracks();
        sk->SetToSetupPose();
    }
    // Must be empty before the Walk call below. PlayAnimation ignores a name that is already
    // current, and the tracks have just been cleared, so a leftover Walk would leave the figure
    // still.
    currentAnimation.clear();
    _deathDone = false;
    _vanishing = false;
    // Drops a burn or summon left from the last life; updateCoroutine is switched on again only
    // after the reset is complete.
    StopRoutines();
    if (fireEffect) engine::Destroy(fireEffect.Get());
    fireEffect.Reset();

    PlayAnimation(Const::Walk, true);
    updateCoroutine = true;

    if (auto* save = Managers::Get<Manager_Save>()) save->SetLibraySaveData_MonsterUnlock(unitName);
    StopStun();
}

void MonsterBehaviour::PlayAnimation(const std::string& animationName, bool isLoop) {
    auto* sk = skeletonAnimation.Get();
    if (!sk) return;
    // Lets callers ask for the same animation each frame without restarting it. To play a one-shot
    // twice in a row, another name has to come in between.
    if (animationName == currentAnimation) return;
    // Once the death animation runs on a dead monster, no late walk or attack request can replace
    // it.
    if (currentAnimation == Const::Die && IsDead()) return;
    currentAnimation = animationName;
    sk->SetAnimation(0, animationName, isLoop);
}

// ---- per frame ----------------------------------------------------------------------------

void MonsterBehaviour::LateUpdate() {
    // Each flag is tested just before its step, so a death in one routine, which clears all three,
    // also stops the later ones in the same frame.
    if (updateCoroutine) InUpdate();
    if (burnCoroutine) BurnDamageOverTime();
    if (goblinSummonCoroutine) SummonGoblins();
}

void MonsterBehaviour::InUpdate() {
    if (MS::Paused()) return;
    float dt = MS::Dt();
    SetInitialFlipX();

    // A monster with a detection radius looks for targets itself. One without waits for a contact
    // to set attacking or attackingCastle, and here only starts the animation; the damage comes
    // with the animation's event.
    if (GetDetectionRadius() > 0) {
        RefreshRanged();
    } else if (!IsStun() && !skilling &&
               ((attacking && canAttack && target) || (attackingCastle && canAttack))) {
        PlayAnimation(Const::Attack, false);
    }

    // A hit clears canAttack and sets the clock to 0. With an interval of 1.5 the next attack is
    // allowed once 1.5 seconds have been added up, and a rage or aura that begins meanwhile
    // changes the limit at once.
    if (!canAttack) {
        currentTime += dt;
        if (currentTime >= GetAttackSpeed()) {
            currentTime = 0;
            canAttack = true;
        }
    }

    if (stunTime > 0) {
        stunTime -= dt;
        if (stunTime <= 0) {
            StopStun();
            // The target may have died or been destroyed during the stun. WasSet tells a lost
            // target from none at all, and only a lost one needs the reset that lets the body move
            // again.
            if (target.WasSet() && (!target || target->IsDead())) ResetTarget();
        }
    }

    if (!updateCoroutine) return;  // died during this frame
    if (IsBoss()) BossSkill();
    GoblinSummonSkill();
}

void MonsterBehaviour::SetInitialFlipX() {
    auto* sk = skeletonAnimation.Get();
    if (!sk) return;
    float x = GetTransform().Position().x;
    float fx = x;
    // Looks toward its own target first, then the group's, then the castle, and keeps its facing
    // when there is none. A monster at x 2 with a target at x 5 gets scaleX -1 and a flipped
    // sprite; equal x gives 1.
    if (auto* t = target.Get())
        fx = t->GetTransform().Position().x;
    else if (auto* g = group.Get(); g && g->CurrentSharedTarget)
        fx = g->CurrentSharedTarget->GetTransform().Position().x;
    else if (auto* c = Castle::Instance.Get())
        fx = c->GetTransform().Position().x;
    else
        return;
    sk->scaleX = x < fx ? -1.0f : 1.0f;
    // Our figures are flat sprites: the skeleton's facing flips the sprite on its object.
    if (auto* sprite = sk->GetSceneObject()->GetComponent<engine::SpriteRenderer>())
        sprite->flipX = sk->scaleX < 0;
}

void MonsterBehaviour::RefreshRanged() {
    // Targets are chosen only when an attack could start now, so the choice holds during the
    // cooldown, a stun or a skill.
    if (canAttack && !IsStun() && !skilling) {
        UpdateSelfTarget();
        if (target || attackingCastle) {
            attacking = true;
            PlayAnimation(Const::Attack, false);
        }
    }
    auto* body = rb.Get();
    // With nothing to shoot at, the monster walks with a dynamic body. Otherwise the body is made
    // static, which keeps it in place while it shoots or uses a skill.
    if (!target && !attackingCastle && !skilling) {
        PlayAnimation(Const::Walk, true);
        if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    } else if (body) {
        body->SetBodyType(engine::RigidbodyType2D::Static);
    }
}

// Chooses in a fixed order: the present target while it lives and is in the radius, then the
// group's shared target, then the nearest scarecrow, then the nearest soldier, and the castle
// last.
void MonsterBehaviour::UpdateSelfTarget() {
    float radius = GetDetectionRadius();
    Vector2 p = MS::Pos2(GetSceneObject());
    if (auto* t = target.Get();
        t && !t->IsDead() && Vector2::Distance(p, MS::Pos2(t->GetSceneObject())) <= radius)
        return;
    // Also true for a target that was destroyed, so its leftovers are cleared before a new search.
    if (target.WasSet()) {
        ReleaseScarecrow();
        target.Reset();
        attacking = false;
    }

    if (auto* g = group.Get()) {
        if (auto* shared = g->CurrentSharedTarget.Get();
            shared && Vector2::Distance(p, MS::Pos2(shared->GetSceneObject())) <= radius) {
            target = shared;
            attackingCastle = false;
            return;
        }
    }

    engine::Physics2D::OverlapCircleNonAlloc(p, radius, engine::LayerMask::Of(MS::RoleLayer()), _query);
    RoleBehaviour* scarecrow = nullptr;
    float scarecrowDist = std::numeric_limits<float>::infinity();
    RoleBehaviour* nearest = nullptr;
    float nearestDist = std::numeric_limits<float>::infinity();
    for (engine::Collider* c : _query) {
        if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
        RoleBehaviour* role = RoleOn(c);
        if (!role) continue;
        float dist = Vector2::Distance(p, MS::Pos2(role->GetSceneObject()));
        // A scarecrow wins at any distance inside the radius. One at 4 is chosen over a soldier at
        // 1, which is why the two nearest values are tracked apart.
        if (role->IsScarecrowSoilder() && dist < scarecrowDist) {
            scarecrow = role;
            scarecrowDist = dist;
        }
        if (dist < nearestDist) {
            nearest = role;
            nearestDist = dist;
        }
    }
    if (scarecrow) {
        target = scarecrow;
    } else if (!nearest) {
        // The castle is considered only when the search met no soldier at all. The early return
        // keeps attackingCastle from being cleared by the last line.
        if (auto* castle = Castle::Instance.Get();
            castle && Vector2::Distance(p, MS::Pos2(castle->GetSceneObject())) <= radius) {
            attackingCastle = true;
            return;
        }
    } else {
        target = nearest;
    }
    attackingCastle = false;
}

// ---- contacts and animation events ---------------------------------------------------------

void MonsterBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (IsDead() || _vanishing || !other) return;
    engine::SceneObject* obj = other->GetSceneObject();
    // Fire walls come before the checks below, so ranged, stunned and attacking monsters catch
    // fire too. The wall is used up by the monster that touches it.
    if (auto* wall = obj->GetComponent<FireWall>()) {
        LightOnFire();
        wall->DestroyWall();
        return;
    }
    // A contact must not change the target in the middle of an attack, and ranged monsters choose
    // theirs in UpdateSelfTarget.
    if (currentAnimation == Const::Attack || IsRanged() || IsStun()) return;
    if (auto* role = obj->GetComponent<RoleBehaviour>()) {
        if (role->IsDead()) return;
        // The first soldier touched is kept and later ones are ignored. The exception is a
        // scarecrow already set by SetTargetToScarecrow: touching it is what turns the walk into
        // an attack.
        if (!target || (role->IsScarecrowSoilder() && target.Get() == role)) {
            // The release is skipped when the monster reaches the very scarecrow that drew it, so
            // the callback stays pending until that target is dropped.
            if (target.Get() != role) ReleaseScarecrow();
            target = role;
            attacking = true;
            attackingCastle = false;
            if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
            // The first member to meet a soldier gives the whole group its target; an existing
            // shared target is not replaced.
            if (auto* g = group.Get(); g && !g->CurrentSharedTarget) g->CurrentSharedTarget = role;
        }
        return;
    }
    if (obj->GetComponent<Castle>()) {
        ReleaseScarecrow();
        target.Reset();
        // The castle replaces any soldier target. With attacking off, the event handler takes its
        // castle branch.
        attackingCastle = true;
        attacking = false;
        if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
    }
}

void MonsterBehaviour::OnAnimationEvent(engine::TrackEntry& /*track*/, const engine::SkeletonEvent& e) {
    if (e.name == Const::AttackEvent) {
        if (IsBoss2()) BattleServices::PlaySound("Boss2Attack");
        // Checked again at the moment of the hit, because the target may have died since the
        // animation began. In that case canAttack stays set and no cooldown is spent. Clearing it
        // after a hit keeps a second event in the same swing from hitting again before the
        // interval is over.
        if (attacking && canAttack && target) {
            if (!target->IsDead()) {
                if (IsRanged())
                    FireProjectile();
                else
                    MeleeAttack();
                canAttack = false;
                currentTime = 0;
            }
        } else if (attackingCastle && canAttack) {
            if (IsRanged()) {
                FireProjectileToCastle();
            } else if (auto* castle = Castle::Instance.Get()) {
                castle->TakeDamage(static_cast<float>(GetAttack()));
            }
            canAttack = false;
            currentTime = 0;
        }
    } else if (e.name == Const::SkillEvent && IsBoss()) {
        // Only bosses act on the skill event. The summoning monsters use a timer in SummonGoblins
        // instead.
        const SkillData* s = SkillOf(_monster);
        if (!s) return;
        if (s->Type == SkillType::Boss1Skill)
            Boss1Skill();
        else if (s->Type == SkillType::Boss2Skill)
            Boss2Skill();
        else if (s->Type == SkillType::Boss3Skill)
            Boss3Skill();
    }
}

void MonsterBehaviour::OnAnimationComplete(engine::TrackEntry& track) {
    const std::string& name = track.AnimationName();
    if (name == Const::Die) {
        // The object stays active until the death animation has ended, and only then leaves the
        // field.
        GetSceneObject()->SetActive(false);
        ReleaseScarecrow();
        target.Reset();
        attackingCastle = attacking = false;
    } else if (name == Const::Skill) {
        // A skill whose event has already cleared skilling needs nothing more here.
        if (!skilling) return;
        if (IsBoss2()) {
            skilling = false;
            PlayAnimation(Const::Walk, true);
        } else {
            // skilling stays true while idling, so no attack starts: Boss3 waits for its waves and
            // a summoner for its timer to clear it.
            PlayAnimation(Const::Idle, true);
        }
    } else if (name == Const::Attack) {
        if (IsDead()) return;
        if (attackingCastle) {
            if (!IsRanged() && dieOnImpact) {
                // Vanishes at the castle: no kill, no health change, nothing more it can do.
                attackingCastle = false;
                // From here the monster ignores damage, contacts and scarecrows, though its health
                // is still above 0.
                _vanishing = true;
                updateCoroutine = false;
                for (auto& c : cols)
                    if (auto* col = c.Get()) col->SetEnabled(false);
                SpawnDeathEffects();
                PlayAnimation(Const::Die, false);
            } else {
                // Idle between two strikes also changes the current name, without which
                // PlayAnimation would ignore the next Attack.
                PlayAnimation(Const::Idle, true);
            }
        } else {
            PlayAnimation(Const::Walk, true);
        }
        // A finished attack drops the soldier target, so the next one has to be found or touched
        // anew. ResetTarget leaves attackingCastle alone, so a monster at the castle goes on
        // striking it.
        ResetTarget();
    }
}

void MonsterBehaviour::ResetTarget() {
    ReleaseScarecrow();
    target.Reset();
    if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    attacking = false;
}

// Answers the earlier call with true by exactly one call with false. The member is emptied before
// the callback runs, so a callback that leads back here finds nothing and cannot run twice.
void MonsterBehaviour::ReleaseScarecrow() {
    if (!_scarecrowAction) return;
    auto action = std::move(_scarecrowAction);
    _scarecrowAction = nullptr;
    action(false);
}

// ---- attacks ------------------------------------------------------------------------------

void MonsterBehaviour::MeleeAttack() {
    RoleBehaviour* t = target.Get();
    if (!t) return;
    t->TakeDamage(this, 1);
    AttackAfter(t);
}

void MonsterBehaviour::AttackAfter(RoleBehaviour* hit) {
    // Only the first two bosses add a splash to an ordinary hit; the id picks both the template
    // and the pool entry.
    if (!hit || (!IsBoss1() && !IsBoss2())) return;
    const std::string id = IsBoss1() ? "Attack_Boss1" : "Attack_Boss2";
    const engine::Template* tmpl = BattleServices::FindTemplate(id);
    engine::SceneObject* obj = MS::Pop(id, tmpl);
    if (!obj) return;
    if (auto* fx = obj->GetComponent<MonsterSkill_Base>()) fx->Init(id, this, hit);
}

namespace {

void LaunchProjectile(MonsterBehaviour& m, engine::SceneObject* targetObj) {
    if (!m.shootPrefab || !targetObj) return;
    Vector3 from = m.shootTra ? m.shootTra->GetTransform().Position() : m.GetTransform().Position();
    Vector3 dir = MonsterMath::Direction(m.GetTransform().Position(), targetObj->GetTransform().Position());
    engine::SceneObject* obj = MS::Pop(m.shootPrefab->name, m.shootPrefab);
    if (!obj) return;
    auto* shoot = obj->GetComponent<Shoot>();
    obj->GetTransform().SetPosition(from);
    obj->GetTransform().SetRotationZ(MonsterMath::ProjectileAngle(dir));
    // The soldier's slot stays null, because here the shooter is a monster.
    if (shoot) shoot->SetTarget(nullptr, &m, targetObj);
}

}  // namespace

void MonsterBehaviour::FireProjectile() {
    if (auto* t = target.Get()) LaunchProjectile(*this, t->GetSceneObject());
}

void MonsterBehaviour::FireProjectileToCastle() {
    if (auto* c = Castle::Instance.Get()) LaunchProjectile(*this, c->GetSceneObject());
}

// ---- damage -------------------------------------------------------------------------------

MonsterDefence MonsterBehaviour::Defence() const {
    // Gathers the defending side as plain values for MonsterMath. The resistances come through the
    // getters, so a rage is already in them.
    MonsterDefence def;
    def.physicalResistance = GetPhysicalResistance();
    def.magicResistance = GetMagicResistance();
    if (const SkillData* s = SkillOf(_monster)) {
        def.boss3 = IsBoss() && s->Type == SkillType::Boss3Skill;
        def.boss3Value2 = s->Value2;
        def.boss3Value3 = s->Value3;
        def.damageReduction = s->Type == SkillType::DamageReduction;
        def.damageReductionValue = s->Value;
    }
    return def;
}

int64_t MonsterBehaviour::CalculateDamage(RoleBehaviour* role) const {
    // A hit with no soldier behind it counts as 1.
    if (!role) return 1;
    const SkillManager* sm = GM::Instance ? GM::Instance->SkillManager() : nullptr;
    const AttributeData* rd = DataOf(role->Attribute());
    MonsterHitInput hit;
    hit.attack = role->GetAttack();
    hit.roleDanage = rd ? rd->Danage : 0;
    hit.roleMagic = rd ? rd->MagicDanage : 0;
    hit.ranged = role->IsRanged();
    hit.archer = role->IsArcherSoilder();
    hit.magical = role->IsMagicalSoilder();
    hit.critical = sm && sm->HasCritical();
    hit.pierceValue = sm ? sm->pierceValue : 0;
    hit.spellPenetrationValue = sm ? sm->spellPenetrationValue : 0;
    MonsterDefence def = Defence();
    // Penetration changes only this copy, so the monster's own resistance is the same for the next
    // attacker.
    if (def.physicalResistance > 0)
        def.physicalResistance = role->Pet_PhysicalPenetration(def.physicalResistance);
    return MonsterMath::CalculateDamage(hit, def);
}

void MonsterBehaviour::Stun(float seconds) {
    // A new stun replaces the time left and does not add to it: 3 seconds left and a new stun of 1
    // leave 1.
    stunTime = seconds;
    PlayStun();
}

void MonsterBehaviour::TakeDamage(RoleBehaviour* role) {
    if (IsDead() || _vanishing || !role || !role->RoleData()) return;
    const SkillManager* sm = GM::Instance ? GM::Instance->SkillManager() : nullptr;
    int64_t damage;
    // The conditions are tested from left to right, so a random number is drawn only for an
    // archer's hit on an ordinary monster when sureSkillValue is above 0. With 15, draws of 0 to
    // 14 kill outright by taking the whole health.
    if (!IsBoss() && role->IsArcherSoilder() && sm && sm->sureSkillValue > 0 &&
        engine::RandomStreams::Gameplay().Range(0, 100) < sm->sureSkillValue)
        damage = health;
    else
        damage = CalculateDamage(role);
    health -= damage;
    // Runs the whole death when health is gone, so on the lines below _monster may already be
    // null; they use unitName and health, which are kept.
    RefeshState();
    if (health <= 0) {
        // This overload is the one that credits a soldier and the library. Burning and the plain
        // number overload go through DestroyUnit alone.
        if (auto* save = Managers::Get<Manager_Save>()) save->AddLibraySaveData_Kill(unitName);
        role->KillMonster();
    } else {
        if (role->IsShieldSoilder() && !role->IsShield && sm && sm->HasStunTime()) {
            // Marks the shield soldier's stun as used, so its next hits do not stun again while
            // the mark is set.
            role->IsShield = true;
            Stun(static_cast<float>(sm->stunTime));
        }
        if (role->IsGunnerSoilder() && role->IsGunnerStun && sm)
            Stun(static_cast<float>(sm->restraintRoundValue));
    }
    // The gunner's stun is spent by this hit even when the monster died of it.
    if (role->IsGunnerSoilder() && role->IsGunnerStun) role->IsGunnerStun = false;
}

void MonsterBehaviour::TakeDamage(int64_t dmg) {
    if (health <= 0 || _vanishing) return;
    // Takes the number as it is, with no resistance, critical or credit to a soldier.
    health -= dmg;
    RefeshState();
}

void MonsterBehaviour::RefeshState() {
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    if (auto* bar = healthbar.Get())
        bar->GetTransform().localScale.x = MonsterMath::HealthFill(health, d ? d->Health : 0);
    // The bar is hidden at spawn and appears with the first damage.
    if (auto* hb = healthObj.Get()) hb->SetActive(true);
    if (health <= 0 && !_deathDone) {
        // Death runs once per spawn, however many hits land in the same frame.
        _deathDone = true;
        SpawnDeathEffects();
        DestroyUnit();
    }
}

void MonsterBehaviour::DestroyUnit() {
    _deathDone = true;
    bool wasBoss2 = IsBoss2();
    // Makes the statistics fall back to their defaults and ends the skills. The name stays in
    // unitName, which the boss checks use.
    _monster = nullptr;
    // Reached once per spawn by way of _deathDone, so a monster is reported as killed once.
    if (GM* gm = GM::Instance.Get()) gm->KillEnemy();
    if (auto* body = rb.Get()) body->SetSimulated(false);
    for (auto& c : cols)
        if (auto* col = c.Get()) col->SetEnabled(false);
    _isBurning = false;
    PlayAnimation(Const::Die, false);
    updateCoroutine = false;
    // The loop in BurnDamageOverTime tests this flag, so a tick that kills is also the last one.
    burnCoroutine = false;
    if (fireEffect) engine::Destroy(fireEffect.Get());
    fireEffect.Reset();
    ReleaseScarecrow();
    goblinSummonCoroutine = false;
    StopStun();
    // Only the boss that filled the list last may empty it. If another Boss2 has rebuilt it since,
    // that aura stays.
    if (wasBoss2 && AuraOwner().Get() == this) {
        if (GM* gm = GM::Instance.Get()) gm->MonsterBuff_Boss2.clear();
        AuraOwner().Reset();
    }
    // Shock waves ride on the boss; leave them on the field so they finish and go back to
    // their pool instead of freezing inside the deactivated boss.
    if (GM* gm = GM::Instance.Get(); gm && gm->PoolActive)
        for (auto* wave : GetSceneObject()->GetComponentsInChildren<Skill_Boss3>())
            wave->GetSceneObject()->SetParent(gm->PoolActive.Get(), true);
    // Without an animation there is no "die" to finish: leave the field at once.
    if (!skeletonAnimation || !skeletonAnimation->IsValid()) {
        GetSceneObject()->SetActive(false);
        target.Reset();
        attackingCastle = attacking = false;
    }
}

void MonsterBehaviour::SpawnDeathEffects() {
    Vector3 pos = GetTransform().Position();
    if (deathEffect) {
        if (auto* rt = GetSceneObject()->GetRuntime()) {
            GM* gm = GM::Instance.Get();
            engine::SceneObject* fx = rt->Instantiate(*deathEffect, gm ? gm->PoolActive.Get() : nullptr);
            fx->GetTransform().SetPosition(pos);
            fx->GetTransform().SetRotationZ(0);
        }
    }
    if (auto* splats = SplatManager::Instance.Get()) splats->SpawnSplat(pos);
}

void MonsterBehaviour::Heal(float amount) {
    const AttributeData* d = _monster ? DataOf(_attribute) : nullptr;
    int64_t max = d ? d->Health : 0;
    // A monster healed to its maximum hides its bar again, as at spawn.
    health = MonsterMath::Heal(health, amount, max);
    if (auto* bar = healthbar.Get()) bar->GetTransform().localScale.x = MonsterMath::HealthFill(health, max);
    if (auto* hb = healthObj.Get()) hb->SetActive(health < max);
}

// ---- stun, fire, scarecrow ----------------------------------------------------------------

void MonsterBehaviour::PlayStun() {
    // The effect is fetched once and then kept as a child, so later stuns only switch it on. A
    // pooled object may carry an old transform, hence the reset below.
    if (!stunObj) {
        const std::string id = "Skill_Stun";
        const engine::Template* tmpl = BattleServices::FindTemplate(id);
        engine::SceneObject* parent = topTra ? topTra.Get() : GetSceneObject();
        engine::SceneObject* obj = MS::Pop(id, tmpl, parent);
        if (!obj) return;
        obj->GetTransform().localPosition = {};
        obj->GetTransform().localRotationZ = 0;
        obj->GetTransform().localScale = {1, 1, 1};
        stunObj = obj;
    }
    stunObj->SetActive(true);
}

void MonsterBehaviour::StopStun() {
    if (auto* s = stunObj.Get()) s->SetActive(false);
}

void MonsterBehaviour::LightOnFire() {
    // Fire on a burning monster neither restarts nor lengthens the burn.
    if (_isBurning) return;
    _isBurning = true;
    burnCoroutine = true;
    _burnElapsed = 0;
    _burnTicks = 0;
    if (FireManager* fm = FireManager::Instance.Get()) {
        if (engine::SceneObject* fx = fm->SetUnitAblaze(GetSceneObject())) {
            fx->GetTransform().localPosition = {};
            // Stored before the first tick below, so a tick that kills can still remove the flame.
            fireEffect = fx;
        }
    }
    BurnDamageOverTime();  // the first tick lands at once
}

void MonsterBehaviour::BurnDamageOverTime() {
    if (!burnCoroutine) return;
    auto end = [this] {
        burnCoroutine = false;
        _isBurning = false;
        if (fireEffect) engine::Destroy(fireEffect.Get());
        fireEffect.Reset();
    };
    // The call from LightOnFire comes with no ticks done and adds no time, which puts the first
    // tick at second 0.
    if (_burnTicks > 0) _burnElapsed += MS::Dt();
    // Five ticks fall due at seconds 0, 1, 2, 3 and 4. The loop makes up for a long frame: with
    // one tick done and 2.2 seconds elapsed, the ticks for 1 and 2 both land now.
    while (burnCoroutine && _burnTicks < 5 && _burnElapsed >= static_cast<float>(_burnTicks)) {
        ++_burnTicks;
        if (IsDead()) {
            end();
            return;
        }
        const AttributeData* d = DataOf(_attribute);
        // Each tick is worked out from the full health of the row and not from what is left.
        health -= MonsterMath::BurnTick(d ? d->Health : 0);
        RefeshState();
    }
    // The flame burns on for a second after the last tick and goes out at second 5.
    if (burnCoroutine && _burnTicks >= 5 && _burnElapsed >= 5.0f) end();
}

void MonsterBehaviour::SetTargetToScarecrow(RoleBehaviour* scarecrow,
                                            std::function<void(bool)> scarecrowAction) {
    if (!scarecrow || IsDead() || _vanishing) return;
    // A monster already drawn by one scarecrow does not change to another.
    if (auto* t = target.Get(); t && t->IsScarecrowSoilder()) return;
    ReleaseScarecrow();
    target = scarecrow;
    attackingCastle = false;
    // The body may be static from a fight; it has to be dynamic again to walk to the scarecrow.
    if (auto* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    _scarecrowAction = std::move(scarecrowAction);
    // Tells the caller that the monster is bound; ReleaseScarecrow later sends the matching false.
    if (_scarecrowAction) _scarecrowAction(true);
    if (auto* g = group.Get()) {
        RoleBehaviour* shared = g->CurrentSharedTarget.Get();
        if (!shared || !shared->IsScarecrowSoilder()) g->CurrentSharedTarget = scarecrow;
    }
}

// ---- skills -------------------------------------------------------------------------------

void MonsterBehaviour::BossSkill() {
    const SkillData* s = SkillOf(_monster);
    if (!s) return;
    float dt = MS::Dt();
    Vector2 p = MS::Pos2(GetSceneObject());
    if (s->Type == SkillType::Boss1Skill) {
        skillCDTime += dt;
        // skillCDTime counts seconds and skillCount is the next whole second to look around at, so
        // the query runs about once a second. With Value 3 the skill starts at the check just past
        // 3 seconds, provided a soldier was within 3 units at each check; one empty check starts
        // the wait over.
        if (skillCDTime > skillCount) {
            skillCount += 1;
            engine::Physics2D::OverlapCircleNonAlloc(p, 3, engine::LayerMask::Everything(), _query);
            bool near = false;
            for (auto* c : _query) near = near || RoleOn(c) != nullptr;
            if (!near) {
                skillCDTime = 0;
                skillCount = 1;
            } else if (skillCDTime >= static_cast<float>(s->Value)) {
                skilling = true;
                skillCDTime = 0;
                skillCount = 1;
                PlayAnimation(Const::Skill, false);
            }
        }
    } else if (s->Type == SkillType::Boss2Skill) {
        // For this boss skillCount is a clock, not a counter: the aura list is rebuilt each time
        // it reaches 1 second.
        skillCount += dt;
        if (skillCount >= 1) {
            skillCount = 0;
            if (GM* gm = GM::Instance.Get()) {
                // The list is replaced as a whole, so monsters that walked out of the 2.5 radius
                // lose the bonus at the next rebuild.
                gm->MonsterBuff_Boss2.clear();
                engine::Physics2D::OverlapCircleNonAlloc(p, 2.5f, engine::LayerMask::Of(MS::EnemyLayer()),
                                                         _query);
                for (auto* c : _query) {
                    auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>();
                    if (!m || m == this) continue;
                    auto& list = gm->MonsterBuff_Boss2;
                    // A monster with several colliders shows up several times in the query, and
                    // this keeps it in the list once.
                    if (std::find_if(list.begin(), list.end(), [m](const auto& r) { return r.Get() == m; }) ==
                        list.end())
                        list.emplace_back(m);
                }
                AuraOwner() = this;
            }
        }
        skillCDTime += dt;
        auto* castle = Castle::Instance.Get();
        // The cooldown keeps running away from the castle, so a boss that arrives late uses the
        // skill at once.
        if (castle && Vector2::Distance(p, MS::Pos2(castle->GetSceneObject())) <= 5 &&
            skillCDTime >= static_cast<float>(s->Value)) {
            skillCDTime = 0;
            skilling = true;
            PlayAnimation(Const::Skill, false);
        }
    } else if (s->Type == SkillType::Boss3Skill) {
        skillCDTime += dt;
        if (skillCDTime >= static_cast<float>(s->Value)) {
            skillCDTime = 0;
            skilling = true;
            PlayAnimation(Const::Skill, false);
        }
    }
}

void MonsterBehaviour::Boss1Skill() {
    if (!_monster) return;
    // Cleared at the event and not at the end of the animation, so the boss may attack again from
    // here on.
    skilling = false;
    const AttributeData* d = DataOf(_attribute);
    bool magic = d && d->MagicDanage > 0;
    Vector3 pos = GetTransform().Position();
    const std::string id = "Skill_Boss1";
    const engine::Template* tmpl = BattleServices::FindTemplate(id);
    if (engine::SceneObject* obj = MS::Pop(id, tmpl)) {
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetRotationZ(0);
        if (auto* pit = obj->GetComponent<MonsterSkill_Boss1>()) pit->Init(id, GetAttack(), magic);
    }
    // Soldiers within 3 units are hit at once with the factor 0.6, apart from the object placed
    // above, which gets its own attack value.
    engine::Physics2D::OverlapCircleNonAlloc({pos.x, pos.y}, 3, engine::LayerMask::Of(MS::RoleLayer()),
                                             _query);
    for (auto* c : _query)
        if (RoleBehaviour* role = RoleOn(c); role && !role->IsDead()) role->TakeDamage(this, 0.6f);
    BattleServices::PlaySound("Boss1Skill");
}

void MonsterBehaviour::Boss2Skill() {
    if (!_monster) return;
    const AttributeData* d = DataOf(_attribute);
    bool magic = d && d->MagicDanage > 0;
    Vector3 pos = GetTransform().Position();
    auto* castle = Castle::Instance.Get();
    const std::string id = "Skill_Boss2";
    const engine::Template* tmpl = BattleServices::FindTemplate(id);
    if (engine::SceneObject* obj = MS::Pop(id, tmpl)) {
        obj->GetTransform().SetPosition(pos);
        // Points at the castle: one straight above gives 90 degrees. Without a castle the
        // direction is zero and so is the angle.
        Vector3 dir = castle ? MonsterMath::Direction(pos, castle->GetTransform().Position()) : Vector3{};
        obj->GetTransform().SetRotationZ(std::atan2(dir.y, dir.x) * (180.0f / std::numbers::pi_v<float>));
        if (auto* box = obj->GetComponent<MonsterSkill_Boss2>()) box->Init(id, GetAttack(), magic);
    }
    if (castle) {
        auto* data = Managers::Get<Manager_Data>();
        const CommonData* hp = data ? data->GetCommonData(Const::CastleHp) : nullptr;
        float max = hp ? static_cast<float>(hp->ValueInt) : 0.0f;
        // The castle loses 35 percent of its configured maximum, rounded up, whatever the boss's
        // attack is: 1001 gives 350.35 and so 351. Without the configuration row the damage is 0.
        castle->TakeDamage(static_cast<float>(static_cast<int>(std::ceil(0.35f * max))));
    }
}

void MonsterBehaviour::Boss3Skill() {
    if (!_monster) return;
    // Counts the waves of one skill use; Boss3WaveEnded reads it to know when to stop.
    skillCount += 1;
    const std::string id = "Skill_Boss3";
    const engine::Template* tmpl = BattleServices::FindTemplate(id);
    if (engine::SceneObject* obj = MS::Pop(id, tmpl, GetSceneObject())) {
        obj->GetTransform().SetPosition(GetTransform().Position());
        obj->GetTransform().localRotationZ = 0;
        if (auto* wave = obj->GetComponent<Skill_Boss3>()) {
            // The wave can finish after the boss is gone, so its callback holds a reference and
            // checks it first.
            engine::Ref<MonsterBehaviour> self(this);
            wave->Init(id, this, [self] {
                if (auto* m = self.Get()) m->Boss3WaveEnded();
            });
        }
    }
    BattleServices::PlaySound("Boss3Skill");
}

void MonsterBehaviour::Boss3WaveEnded() {
    if (IsDead() || !_monster) return;
    // One use sends three waves: counts 1 and 2 play the skill again, and count 3 resets it and
    // lets the boss walk.
    if (skillCount > 2) {
        skillCount = 0;
        skilling = false;
        PlayAnimation(Const::Walk, true);
    } else {
        // Idle only serves to change the current name, since PlayAnimation would ignore a second
        // Skill in a row.
        PlayAnimation(Const::Idle, false);
        PlayAnimation(Const::Skill, false);
    }
}

void MonsterBehaviour::GoblinSummonSkill() {
    const SkillData* s = SkillOf(_monster);
    if (!s || s->Type != SkillType::Summon) return;
    skillCDTime += MS::Dt();
    if (skillCDTime >= static_cast<float>(s->Value)) {
        skillCDTime = 0;
        // If the last summon is still waiting, the cooldown starts again without a second one.
        if (!goblinSummonCoroutine) {
            goblinSummonCoroutine = true;
            _summonElapsed = 0;
            skilling = true;
            PlayAnimation(Const::Skill, false);
        }
    }
}

void MonsterBehaviour::SummonGoblins() {
    _summonElapsed += MS::Dt();
    // The goblins come 2.5 seconds after the skill began, by this clock and not by an animation
    // event.
    if (_summonElapsed < 2.5f) return;
    goblinSummonCoroutine = false;
    // Cleared before the returns below, so a summon that finds nothing to place still frees the
    // monster to attack.
    skilling = false;
    if (IsDead()) return;
    GM* gm = GM::Instance.Get();
    const GgoblinDatas* goblins = gm ? gm->GetMonsterGroup(MonsterGroupType::Goblin) : nullptr;
    if (!goblins) return;
    auto& rng = engine::RandomStreams::Gameplay();
    Vector3 offset{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), 0};
    float len = offset.Magnitude();
    // Pushes a short offset out to length 1, so the group does not appear on top of the summoner:
    // (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). Longer ones stay as drawn, up to about
    // 1.41.
    if (len > 0 && len < 1) offset = offset / len;
    engine::SceneObject* obj = MS::Pop(goblins->poolName, &goblins->monsterGroupBehaviour);
    if (!obj) return;
    obj->GetTransform().SetPosition(GetTransform().Position() + offset);
    obj->GetTransform().SetRotationZ(0);
    obj->GetTransform().localScale = {1, 1, 1};
    if (auto* g = obj->GetComponent<MonsterGroupBehaviour>()) {
        // The group is set up with the summoner's own level before it is handed to the GM.
        g->TakeCost(_level);
        gm->AddMonsterGroup(g);
    }
}

}  // namespace JQ
