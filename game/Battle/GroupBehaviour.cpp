/*
 * Prices and sets up a squad, then steers it frame by frame until its soldiers are gone. TakeCost
 * pays, fills units and sets _running, after which LateUpdate calls Routine. Routine keeps an
 * active leader, looks for a monster near it and stores the find in CurrentSharedTarget, which
 * steers the leader and the followers alike. Followers go through MoveTowardsTarget, which hands
 * its numbers to GroupMath. A squad with no active soldier left is pushed back under its unitName
 * and stands idle until TakeCost runs again.
 */
#include "Battle/GroupBehaviour.h"

#include "Battle/BattleServices.h"
#include "Battle/Flags.h"
#include "Battle/GM.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MoveCharacter.h"
#include "Battle/Patrol.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/SkillManager.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace JQ {

using engine::Vector2;

namespace {
Vector2 PositionOf(const engine::Component* c) {
    return c->GetSceneObject()->GetTransform().Position().xy();
}
// Tests the object and not the health, so a dead soldier still counts while its object is active.
bool ObjectActive(const RoleBehaviour* r) {
    return r && r->GetSceneObject()->ActiveInHierarchy();
}
}  // namespace

// The price is the GameCost entry at the number of squads of this kind already counted, held at
// the last entry beyond the list. With GameCost 50, 70, 90 and four squads counted, index 4
// becomes 2 and the cost is 90. The second amount is 0 on both paths.
std::pair<int64_t, int64_t> GroupBehaviour::GetCost(const std::string& kind) {
    SkillManager* s = BattleServices::Skills();
    Manager_Data* data = BattleServices::Data();
    const Role* role = data ? data->GetRole(kind) : nullptr;
    if (!role || role->GameCost.empty()) return {0, 0};
    int n = s ? s->GetSameRoles(kind) : 0;
    size_t i = n < 0 ? 0 : static_cast<size_t>(n);
    if (i >= role->GameCost.size()) i = role->GameCost.size() - 1;
    return {role->GameCost[i], 0};
}

bool GroupBehaviour::CanAfford(const std::string& kind) {
    GM* gm = BattleServices::Gm();
    if (!gm) return false;
    auto [gold, wood] = GetCost(kind);
    return gm->gold >= gold && gm->mana >= wood;
}

bool GroupBehaviour::TakeCost() {
    GM* gm = BattleServices::Gm();
    // CanAfford is false without a GM, so gm can be used freely below this test.
    if (!CanAfford()) {
        if (auto* ft = Managers::Get<Manager_FloatText>())
            ft->Init(Expansion::TermText("Window_Text_08"), {0, 0, 0}, 100);
        return false;
    }
    // Read before AddSameRoles, because that count selects the price.
    auto [gold, wood] = GetCost();
    gm->ChangeGold(-gold);
    gm->ChangeMana(-wood);
    SkillManager* s = BattleServices::Skills();
    if (s) s->AddSameRoles(unitName);

    // Starting from defaultUnits again drops soldiers added in an earlier use. With
    // addSoilderValue 2 and three addUnits the first two join; the list size caps a larger value.
    units = defaultUnits;
    if (unitName != "scarecrow" && unitName != "bomber" && s)
        for (int i = 0; i < s->addSoilderValue && i < static_cast<int>(addUnits.size()); ++i)
            units.push_back(addUnits[static_cast<size_t>(i)]);
    for (auto& u : units)
        if (u) u->InitUnit(this);
    Leader = units.empty() ? engine::Ref<RoleBehaviour>() : units.front();
    CurrentSharedTarget.Reset();
    if (auto* m = moveCharacter.Get()) m->RestInitPosition();
    if (auto* f = flags.Get()) f->RestInitPosition();
    _lastLeaderPosition = PositionOf(this);
    _detectTimer = 0;
    _running = true;
    return true;
}

bool GroupBehaviour::IsAllUnitsDead() const {
    // An empty list, or one whose references are all gone, counts as dead.
    for (auto& u : units)
        if (ObjectActive(u.Get())) return false;
    return true;
}

void GroupBehaviour::LateUpdate() {
    if (_running) Routine();
}

void GroupBehaviour::Routine() {
    if (IsAllUnitsDead()) {
        // Clearing the flag first means the squad is handed back once, since LateUpdate then stops
        // calling Routine.
        _running = false;
        BattleServices::Push(unitName, GetSceneObject());
        if (unitName != "bomber")
            if (SkillManager* s = BattleServices::Skills()) s->ReduceSameRoles(unitName);
        CurrentSharedTarget.Reset();
        if (auto* m = moveCharacter.Get(); m && m->isSelected) m->SetSelected(false);
        return;
    }
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    // While time stands still or isLeader is off, only the retirement above still works.
    if (rt->TimeScale() == 0 || !isLeader) return;

    UpdateLeader();
    _detectTimer += rt->DeltaTime();
    // Caps the physics search at about five a second; a target found here is already used in this
    // same pass.
    if (_detectTimer >= 0.2f) {
        _detectTimer = 0;
        Detect();
    }

    MonsterBehaviour* shared = CurrentSharedTarget.Get();
    if (shared) {
        for (auto& u : units)
            if (u) u->PauseAllPatrols();
    } else {
        bool anyAttacking = false;
        for (auto& u : units)
            if (u && !u->IsDead() && u->IsAttacking()) anyAttacking = true;
        if (!anyAttacking)
            for (auto& u : units)
                if (u) u->ResumeAllPatrols();
    }

    // Nothing below moves anyone, so the leader's and the target's places are read once: each
    // read walks the parents.
    RoleBehaviour* leader = Leader.Get();
    const Vector2 leaderPos = leader ? PositionOf(leader) : Vector2{};
    const Vector2 sharedPos = shared ? PositionOf(shared) : Vector2{};
    // The target is given up once it is dead or further than LEADER_RANGE from the leader, which
    // lets Detect choose again.
    if (shared && (shared->IsDead() || !leader || Vector2::Distance(leaderPos, sharedPos) > LEADER_RANGE)) {
        CurrentSharedTarget.Reset();
        shared = nullptr;
    }

    if (leader && !leader->IsDead()) {
        _lastLeaderPosition = leaderPos;
        if (auto* body = leader->Rigidbody()) {
            if (shared) {
                if (leader->IsAttacking())
                    body->SetVelocity({});
                else
                    body->SetVelocity(GroupMath::Direction(sharedPos - leaderPos) * leader->GetSpeed());
            } else if (!leader->patrol || !leader->patrol->CurrentPatrolSpot()) {
                // nothing walks it back: without this it would keep the chase's velocity
                body->SetVelocity({});
            }
        }
    }
    for (auto& ref : units) {
        RoleBehaviour* u = ref.Get();
        if (!u || u == leader || u->IsDead() || !ObjectActive(u)) continue;
        engine::Rigidbody2D* body = u->Rigidbody();
        if (!body) continue;
        if (!shared) {
            if (body->IsDynamic()) body->SetVelocity({});
            continue;
        }
        MoveTowardsTarget(u, sharedPos, body, leader, leaderPos);
    }
}

void GroupBehaviour::UpdateLeader() {
    RoleBehaviour* leader = Leader.Get();
    if (ObjectActive(leader)) return;
    // An inactive leader gives its own place, a destroyed one the last recorded place, and a squad
    // that never had a leader measures from its own object. The closest active soldier to that
    // point takes over.
    Vector2 from = leader ? PositionOf(leader) : (Leader.WasSet() ? _lastLeaderPosition : PositionOf(this));
    RoleBehaviour* best = nullptr;
    float bestDist = 0;
    for (auto& ref : units) {
        RoleBehaviour* u = ref.Get();
        if (!ObjectActive(u)) continue;
        float d = Vector2::Distance(PositionOf(u), from);
        if (!best || d < bestDist) {
            best = u;
            bestDist = d;
        }
    }
    Leader = best;
}

void GroupBehaviour::Detect() {
    RoleBehaviour* leader = Leader.Get();
    // A target is kept until Routine drops it, so a nearer monster does not pull the squad away.
    if (!leader || CurrentSharedTarget) return;
    static const engine::LayerMask enemy = engine::LayerMask::GetMask({"Enemy"});
    Vector2 at = PositionOf(leader);
    engine::Physics2D::OverlapCircleNonAlloc(at, LEADER_RANGE, enemy, _query);
    MonsterBehaviour* best = nullptr;
    float bestDist = 0;
    for (auto* c : _query) {
        auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>();
        if (!m || m->Health() <= 0) continue;
        float d = Vector2::Distance(at, PositionOf(m));
        if (!best || d < bestDist) {
            best = m;
            bestDist = d;
        }
    }
    if (best) CurrentSharedTarget = best;
}

void GroupBehaviour::MoveTowardsTarget(RoleBehaviour* unit, Vector2 targetPos, engine::Rigidbody2D* rb) {
    RoleBehaviour* leader = Leader.Get();
    MoveTowardsTarget(unit, targetPos, rb, leader, leader ? PositionOf(leader) : Vector2{});
}

void GroupBehaviour::MoveTowardsTarget(RoleBehaviour* unit, Vector2 targetPos, engine::Rigidbody2D* rb,
                                       RoleBehaviour* leader, Vector2 leaderPos) {
    Vector2 u = PositionOf(unit);
    Vector2 l = leader ? leaderPos : u;
    // Staying near the leader comes before fighting. Without a leader l equals u, the distance is
    // 0 and this branch is not taken.
    if (Vector2::Distance(u, l) > LEADER_RANGE) {
        // A private fight is broken off on the way back, while one with the shared target is kept.
        if (unit->IsAttacking() && unit->Target() != CurrentSharedTarget.Get()) unit->ResetTarget();
        rb->SetVelocity(GroupMath::Direction(l - u) * unit->GetSpeed());
        return;
    }
    if (unit->IsAttacking()) {
        rb->SetVelocity({});
        return;
    }
    Vector2 d = GroupMath::Direction(targetPos - u);
    float s = unit->GetSpeed();
    Vector2 f = CalculateAvoidanceForce(unit, u, l, d, s);
    rb->SetVelocity(GroupMath::BlendVelocity(d, s, f));
}

Vector2 GroupBehaviour::CalculateAvoidanceForce(RoleBehaviour* unit, Vector2 unitPosition,
                                                Vector2 leaderPosition, Vector2 directionToTarget,
                                                float speed) {
    static const engine::LayerMask roles = engine::LayerMask::GetMask({"Role"});
    // Overwrites the buffer that Detect fills, which works because Detect keeps no pointer into it
    // after it returns.
    engine::Physics2D::OverlapCircleNonAlloc(unitPosition, 1, roles, _query);
    _neighbours.clear();
    for (auto* c : _query) {
        if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
        // Tested before the push, so the list ends at four entries, as many as AvoidanceForce
        // reads.
        if (_neighbours.size() > 3) break;
        engine::SceneObject* o = c->GetSceneObject();
        if (o == unit->GetSceneObject() || !o->GetComponent<RoleBehaviour>()) continue;
        _neighbours.push_back(o->GetTransform().Position().xy());
    }
    return GroupMath::AvoidanceForce(unitPosition, leaderPosition, directionToTarget, speed, LEADER_RANGE,
                                     _neighbours.data(), static_cast<int>(_neighbours.size()));
}

}  // namespace JQ
