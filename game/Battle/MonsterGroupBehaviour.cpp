/*
 * Runs a squad's shared decisions. TakeCost restarts the units and runs the first Tick; Update
 * then ticks at intervals until no unit is active or the component is disabled. A tick settles the
 * leader, then the shared target, then velocities, in that order because the target search is
 * centred on the leader and the followers steer by both. When the last unit is inactive, the group
 * goes back to its pool and tells the wave spawner.
 */
#include "Battle/MonsterGroupBehaviour.h"

#include <limits>

#include "Battle/Castle.h"
#include "Battle/GM.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterSupport.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/WaveSpawner.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FastCast.h"

namespace JQ {

using engine::Vector2;
using engine::Vector3;
namespace MS = MonsterSupport;

namespace {

Vector2 Pos(const engine::Component* c) {
    return MS::Pos2(c->GetSceneObject());
}

bool Active(const MonsterBehaviour* u) {
    return u && u->GetSceneObject()->ActiveSelf();
}

void SetVelocity(MonsterBehaviour* u, Vector2 v) {
    if (auto* body = u->Rigidbody()) body->SetVelocity(v);
}

// Normalised in three dimensions, then taken in the plane.
Vector2 Direction3(const engine::Component* from, const engine::Component* to) {
    Vector3 d = MonsterMath::Direction(from->GetTransform().Position(), to->GetTransform().Position());
    return {d.x, d.y};
}

}  // namespace

// The units are initialised before the closing Tick because that Tick already tests for a finished
// group. With an empty unit list it pushes the group to its pool and reports it defeated within
// this call.
void MonsterGroupBehaviour::TakeCost(int level) {
    GM* gm = GM::Instance.Get();
    castle = gm ? gm->castle : engine::Ref<JQ::Castle>(Castle::Instance.Get());
    for (auto& u : units)
        if (auto* unit = u.Get()) unit->InitUnit(this, level);
    leader = units.empty() ? nullptr : units.front().Get();
    CurrentSharedTarget.Reset();
    _running = true;
    _tickTimer = 0;
    Tick();
}

// Goes by the active flag, not health, so a unit at zero health holds the group in play until its
// object is deactivated. An empty list counts as dead.
bool MonsterGroupBehaviour::IsAllUnitsDead() const {
    for (const auto& u : units)
        if (Active(u.Get())) return false;
    return true;
}

void MonsterGroupBehaviour::Update() {
    if (!_running) return;
    _tickTimer += MS::Dt();
    // A tiny allowance so six frames of 1/60 s make one tick despite float sums.
    if (_tickTimer + 1e-6f < TickInterval) return;
    // The overshoot is dropped rather than carried over, so a frame runs at most one tick: a 0.25
    // s frame gives one tick, not two.
    _tickTimer = 0;
    Tick();
}

// Enabling the component again does not resume ticking; only TakeCost sets the flag.
void MonsterGroupBehaviour::OnDisable() {
    _running = false;
}

void MonsterGroupBehaviour::Tick() {
    if (!_running) return;
    // Tested before the pause check, so a finished group leaves even while the game is paused.
    // Clearing _running first lets each TakeCost report at most one defeat.
    if (IsAllUnitsDead()) {
        _running = false;
        CurrentSharedTarget.Reset();
        MS::Push(poolName, GetSceneObject());
        if (WaveSpawner* ws = WaveSpawner::Instance.Get()) ws->OnEnemyDefeated();
        return;
    }
    if (MS::Paused()) return;
    UpdateLeader();
    if (leader && !CurrentSharedTarget) SearchSharedTarget();
    CheckSharedTarget();
    MonsterBehaviour* lead = leader.Get();
    if (lead && !lead->IsDead()) MoveLeader();
    for (auto& u : units) {
        MonsterBehaviour* unit = u.Get();
        // The leader is skipped even when it is at zero health but still active; in that state
        // neither this loop nor MoveLeader sets its velocity.
        if (!unit || unit == lead || unit->Health() <= 0) continue;
        MoveUnit(unit);
    }
}

// Keeps the current leader while it is active. Otherwise the active unit closest to the old
// leader's position takes over, measured from the group's own position if that leader is gone. On
// equal distances the earlier unit in the list wins, and with no active unit the leader becomes
// null.
void MonsterGroupBehaviour::UpdateLeader() {
    MonsterBehaviour* old = leader.Get();
    if (Active(old)) return;
    Vector2 from = old ? Pos(old) : Pos(this);
    MonsterBehaviour* best = nullptr;
    float bestDist = std::numeric_limits<float>::infinity();
    for (auto& u : units) {
        MonsterBehaviour* unit = u.Get();
        if (!Active(unit)) continue;
        float d = Vector2::Distance(from, Pos(unit));
        if (d < bestDist) {
            best = unit;
            bestDist = d;
        }
    }
    leader = best;
}

// A scarecrow beats a nearer soldier: with a soldier at distance 1 and a scarecrow at 3.5, the
// scarecrow is chosen. Only circle colliders count, and when nothing qualifies CurrentSharedTarget
// is left as it was.
void MonsterGroupBehaviour::SearchSharedTarget() {
    MonsterBehaviour* lead = leader.Get();
    if (!lead) return;
    Vector2 p = Pos(lead);
    engine::Physics2D::OverlapCircleNonAlloc(p, LEADER_RANGE, engine::LayerMask::Of(MS::RoleLayer()), _query);
    RoleBehaviour* scarecrow = nullptr;
    float scarecrowDist = std::numeric_limits<float>::infinity();
    RoleBehaviour* nearest = nullptr;
    float nearestDist = std::numeric_limits<float>::infinity();
    for (engine::Collider* c : _query) {
        if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
        auto* role = c->GetSceneObject()->GetComponent<RoleBehaviour>();
        if (!role || !role->GetSceneObject()->ActiveInHierarchy() || role->Health() <= 0) continue;
        float d = Vector2::Distance(p, Pos(role));
        if (role->IsScarecrowSoilder() && d < scarecrowDist) {
            scarecrow = role;
            scarecrowDist = d;
        }
        if (d < nearestDist) {
            nearest = role;
            nearestDist = d;
        }
    }
    if (scarecrow)
        CurrentSharedTarget = scarecrow;
    else if (nearest)
        CurrentSharedTarget = nearest;
}

void MonsterGroupBehaviour::CheckSharedTarget() {
    // WasSet differs from a null test: a target that was set but no longer resolves must still
    // pass here, so that it is cleared and replaced below.
    if (!CurrentSharedTarget.WasSet()) return;
    RoleBehaviour* t = CurrentSharedTarget.Get();
    MonsterBehaviour* lead = leader.Get();
    // An unyielding target is kept at zero health, although the search would not pick it in that
    // state. A scarecrow is kept at any distance; other targets are dropped once they are beyond
    // LEADER_RANGE of the leader or there is no leader.
    bool keep = t && (t->Health() > 0 || t->isUnyielding) &&
                (t->IsScarecrowSoilder() || (lead && Vector2::Distance(Pos(lead), Pos(t)) <= LEADER_RANGE));
    if (keep) return;
    CurrentSharedTarget.Reset();
    SearchSharedTarget();
}

// Falls back from the castle stored by TakeCost to the current instance, then to the origin.
Vector2 MonsterGroupBehaviour::CastlePosition() const {
    if (auto* c = castle.Get()) return Pos(c);
    if (auto* c = Castle::Instance.Get()) return Pos(c);
    return {};
}

// Needs a non-null leader, which Tick checks before calling. Unlike a follower, a ranged leader
// has no distance stop here; it walks on until DontMove holds.
void MonsterGroupBehaviour::MoveLeader() {
    MonsterBehaviour* lead = leader.Get();
    if (!lead->Rigidbody()) return;
    if (lead->DontMove()) {
        SetVelocity(lead, {});
        return;
    }
    Vector2 goal = CurrentSharedTarget ? Pos(CurrentSharedTarget.Get()) : CastlePosition();
    SetVelocity(lead, MonsterGroupMath::PlaneDirection(Pos(lead), goal) * lead->CurrentSpeed());
}

void MonsterGroupBehaviour::MoveUnit(MonsterBehaviour* unit) {
    if (!unit->Rigidbody()) return;
    MonsterBehaviour* lead = leader.Get();
    Vector2 p = Pos(unit);
    RoleBehaviour* shared = CurrentSharedTarget.Get();
    if (!shared) {
        // Rejoining the leader outranks DontMove, so a straggler beyond LEADER_RANGE is sent back
        // even while it is attacking.
        if (lead && Vector2::Distance(p, Pos(lead)) > LEADER_RANGE) {
            SetVelocity(unit, Direction3(unit, lead) * unit->CurrentSpeed());
        } else if (unit->DontMove()) {
            SetVelocity(unit, {});
        } else {
            Vector2 c = CastlePosition();
            if (unit->IsRanged() && Vector2::Distance(p, c) <= unit->RangeDistance())
                SetVelocity(unit, {});
            else
                SetVelocity(unit, MonsterGroupMath::PlaneDirection(p, c) * unit->CurrentSpeed());
        }
        return;
    }
    Vector2 tp = Pos(shared);
    // Tested before the distance to the leader, so a ranged unit that can reach the shared target
    // stands still even when it has strayed from the group.
    if (unit->IsRanged() && Vector2::Distance(p, tp) <= unit->RangeDistance()) {
        SetVelocity(unit, {});
        return;
    }
    MoveTowardsTarget(unit, tp);
}

void MonsterGroupBehaviour::MoveTowardsTarget(MonsterBehaviour* unit, Vector2 targetPos) {
    MonsterBehaviour* lead = leader.Get();
    Vector2 p = Pos(unit);
    if (lead && Vector2::Distance(p, Pos(lead)) > LEADER_RANGE) {
        // A straggler busy with some other target lets go of it before walking back; one already
        // on the shared target keeps it.
        if (unit->DontMove() && unit->Target() != CurrentSharedTarget.Get()) unit->ResetTarget();
        SetVelocity(unit, Direction3(unit, lead) * unit->CurrentSpeed());
        return;
    }
    if (unit->DontMove()) {
        SetVelocity(unit, {});
        return;
    }
    Vector2 d = MonsterGroupMath::PlaneDirection(p, targetPos);
    float s = unit->CurrentSpeed();
    engine::Physics2D::OverlapCircleNonAlloc(p, 1, engine::LayerMask::Of(MS::EnemyLayer()), _query);
    _neighbours.clear();
    for (engine::Collider* c : _query) {
        if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
        // Stops at four neighbours in query order, which need not be the four nearest.
        if (_neighbours.size() >= 4) break;
        engine::SceneObject* obj = c->GetSceneObject();
        if (obj == unit->GetSceneObject() || !obj->GetComponent<MonsterBehaviour>()) continue;
        _neighbours.push_back(MS::Pos2(obj));
    }
    // Without a leader the unit's own position stands in, which puts both side probes at the same
    // distance of 1.5.
    Vector2 a = MonsterGroupMath::Avoidance(d, p, s, lead ? Pos(lead) : p, LEADER_RANGE, _neighbours);
    SetVelocity(unit, MonsterGroupMath::BlendVelocity(d, s, a));
}

}  // namespace JQ
