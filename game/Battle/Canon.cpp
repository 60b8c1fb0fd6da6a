/*
 * Runs a cannon that picks a random live monster, shoots at it and returns to its pool when its
 * time is up. Refresh starts it: until then Update does nothing. Update counts the shot timer and
 * either looks for a target or shoots at the one it has. With a working skeleton the shell leaves
 * on the attack animation's event, so ShootShell and FireBullet are usually separate moments;
 * FireBullet then drops the target, and the next Update searches again.
 */
#include "Battle/Canon.h"

#include <cmath>
#include <numbers>

#include "Battle/Bullet.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterSupport.h"
#include "Battle/RessourceSpawner.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace MS = MonsterSupport;

namespace {
const std::string CanonId = "canon";

// Walks the tree depth first. An inactive object cuts off its whole branch, so pooled units under
// an inactive parent are not targets.
void CollectEnemies(const engine::SceneObject* o, std::vector<MonsterBehaviour*>& out) {
    if (!o->ActiveInHierarchy()) return;
    if (o->tag == "Enemy")
        if (auto* m = o->GetComponent<MonsterBehaviour>(); m && m->Health() > 0) out.push_back(m);
    for (auto& ch : o->Children()) CollectEnemies(ch.get(), out);
}
}  // namespace

const std::string& Canon::Id() const {
    return CanonId;
}

// Read anew for each shell; without cannon save data the level is 1.
int64_t Canon::ShellDamage() {
    auto* data = Managers::Get<Manager_Data>();
    auto* save = Managers::Get<Manager_Save>();
    const Role* cannon = data && data->Data() && data->Data()->Cannon ? &*data->Data()->Cannon : nullptr;
    int level = save && save->Save.CannonSaveData ? save->Save.CannonSaveData->Level : 1;
    return RessourceMath::LevelDanage(cannon, level, "Canon");
}

void Canon::Refresh() {
    target.Reset();
    // The first shot also waits a full interval, 1.5 seconds by default.
    nextShotTime = timeBetweenShots;
    _age = 0;
    // Drops listeners left from an earlier use; otherwise a reused cannon would answer each attack
    // event twice and fire two shells.
    Detach();
    if (auto* sk = cannonSkeleton.Get()) {
        // The listeners hold a Ref and not a bare pointer, so a callback that comes after the
        // cannon is gone does nothing.
        engine::Ref<Canon> self(this);
        _eventListener = sk->AddEventListener(
            [self](engine::TrackEntry& t, const engine::SkeletonEvent& e) {
                if (auto* c = self.Get()) c->OnEvent(t, e);
            },
            this);
        _completeListener = sk->AddCompleteListener(
            [self](engine::TrackEntry& t) {
                if (auto* c = self.Get()) c->OnComplete(t);
            },
            this);
        sk->SetAnimation(0, Const::Idle, true);
    }
    _running = true;
}

void Canon::Detach() {
    if (auto* sk = cannonSkeleton.Get()) {
        if (_eventListener) sk->RemoveEventListener(_eventListener);
        if (_completeListener) sk->RemoveCompleteListener(_completeListener);
    }
    // Zero means no listener, which makes a repeated Detach harmless.
    _eventListener = _completeListener = 0;
}

void Canon::Update() {
    if (!_running || MS::Paused()) return;
    float dt = MS::Dt();
    _age += dt;
    nextShotTime -= dt;
    // The timer keeps running during the search, so it can already be below zero when a target is
    // found. The shot then follows on the next update, not in the same one.
    if (!target || target->Health() <= 0) {
        target.Reset();
        FindTarget();
    } else if (nextShotTime <= 0) {
        Turn();
        ShootShell();
    }
    if (_age >= LifeTime) {
        _running = false;
        MS::Push(CanonId, GetSceneObject());
        if (_onDestroyAction) {
            // Copied so that the callback can change _onDestroyAction while it runs.
            auto action = _onDestroyAction;
            action();
        }
        Detach();
    }
}

void Canon::FindTarget() {
    _candidates.clear();
    if (auto* rt = engine::Runtime::Current())
        for (auto& root : rt->RootList()) CollectEnemies(root.get(), _candidates);
    // Returns before drawing, so an empty field uses up no number from the gameplay stream.
    if (_candidates.empty()) return;
    auto& rng = engine::RandomStreams::Gameplay();
    target = _candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(_candidates.size())))];
}

void Canon::Turn() {
    auto* part = turningPart.Get();
    auto* t = target.Get();
    if (!part || !t) return;
    engine::Vector3 from = part->GetTransform().Position();
    engine::Vector3 to = t->GetTransform().Position();
    float goal = std::atan2(to.y - from.y, to.x - from.x) * (180.0f / std::numbers::pi_v<float>);
    float current = part->GetTransform().RotationZ();
    // Takes the short way round: from 170 to -170 degrees the plain difference is -340, and the
    // remainder turns it into 20.
    float delta = std::remainder(goal - current, 360.0f);
    // Limited to 1 so that a long frame cannot overshoot. With turnSpeed 5 and a step of 0.02 s, f
    // is 0.1 and a 20 degree gap closes by 2.
    float f = std::min(1.0f, std::max(0.0f, turnSpeed * MS::Dt()));
    part->GetTransform().SetRotationZ(current + delta * f);
}

void Canon::ShootShell() {
    if (auto* sk = cannonSkeleton.Get()) sk->SetAnimation(0, Const::Attack, false);
    // Without a shot point the cannon's own object gives the place.
    auto* shot = shotPoint ? shotPoint.Get() : GetSceneObject();
    if (shotEffect)
        if (auto* rt = engine::Runtime::Current()) {
            auto* fx = rt->Instantiate(*shotEffect);
            fx->GetTransform().SetPosition(shot->GetTransform().Position());
        }
    MS::CameraTrigger("shake");
    // The interval counts from the start of the attack animation, not from the moment the shell
    // leaves.
    nextShotTime = timeBetweenShots;
    // Without an animation there is no event to wait for: the shell leaves at once.
    if (!cannonSkeleton || !cannonSkeleton->IsValid()) FireBullet();
}

void Canon::FireBullet() {
    auto* shot = shotPoint ? shotPoint.Get() : GetSceneObject();
    if (bullet)
        if (auto* rt = engine::Runtime::Current()) {
            auto* b = rt->Instantiate(*bullet);
            b->GetTransform().SetPosition(shot->GetTransform().Position());
            b->GetTransform().SetRotationZ(shot->GetTransform().RotationZ());
            if (auto* comp = b->GetComponent<Bullet>()) comp->damage = ShellDamage();
        }
    // Cleared even when no shell could be made, so each shot gets a fresh random choice.
    target.Reset();
}

void Canon::OnEvent(engine::TrackEntry& /*e*/, const engine::SkeletonEvent& ev) {
    if (ev.name == Const::AttackEvent) FireBullet();
}

void Canon::OnComplete(engine::TrackEntry& e) {
    // Attack plays once, so idle has to be started again here; the check keeps the idle loop's own
    // completions from restarting it.
    if (e.AnimationName() == Const::Attack)
        if (auto* sk = cannonSkeleton.Get()) sk->SetAnimation(0, Const::Idle, true);
}

void Canon::OnDestroy() {
    _running = false;
    Detach();
}

}  // namespace JQ
