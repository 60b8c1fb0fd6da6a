/*
 * Runs a unit that fights by contact. Trigger events choose an opposing unit or the castle, and
 * Update then strikes at once and again after each attackDelay. Fire or a flick disables the unit
 * for good: it stops fighting, is moved to an end point by RunTo and Move, and dies there in
 * Finish. Every death passes through DestroyUnit, where _dead makes sure it happens once.
 */
#include "Battle/UnitBehaviour.h"

#include <algorithm>
#include <cmath>

#include "Battle/Castle.h"
#include "Battle/FireManager.h"
#include "Battle/FireWall.h"
#include "Battle/GM.h"
#include "Battle/MonsterSupport.h"
#include "Battle/SoundManager.h"
#include "Battle/SplatManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace MS = MonsterSupport;

void UnitBehaviour::Start() {
    // The starting health becomes the full mark of the bar and the cap for Heal, so health must be
    // set before Start.
    if (healthbar) healthbarMax = health;
}

void UnitBehaviour::Update() {
    if (_dead) return;
    // A disabled unit leaves here each frame, so it neither attacks nor updates its bar while it
    // moves.
    if (_disabled) {
        if (_moving) Move();
        return;
    }
    if (MS::Paused()) return;
    float dt = MS::Dt();
    if (auto* bar = healthbar.Get())
        bar->GetTransform().localScale.x =
            healthbarMax > 0 ? std::clamp(health / healthbarMax, 0.0f, 1.0f) : 0.0f;
    if (attacking) {
        if (canAttack) {
            if (auto* t = target.Get()) t->TakeDamage(damage);
            if (dieOnImpact) {
                DestroyUnit();
                return;
            }
            canAttack = false;
            currentTime = 0;
        }
        if (!canAttack) {
            // Counting starts in the frame of the strike itself, so that frame's dt is already
            // part of the delay.
            currentTime += dt;
            if (currentTime >= attackDelay) {
                currentTime = 0;
                canAttack = true;
            }
        }
    }
    if (attackingCastle) {
        if (canAttackCastle) {
            if (auto* c = Castle::Instance.Get()) c->TakeDamage(damage);
            canAttackCastle = false;
            currentTime = 0;
        }
        currentTime += dt;
        if (currentTime >= attackDelay) {
            currentTime = 0;
            canAttackCastle = true;
        }
    }
}

void UnitBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (_dead || !other) return;
    engine::SceneObject* o = other->GetSceneObject();
    // The newest opponent touched replaces the current target, and canAttack is set so the first
    // strike comes without waiting for the delay.
    if (auto* u = o->GetComponent<UnitBehaviour>(); u && u->isEnemy != isEnemy) {
        target = u;
        currentTime = 0;
        attacking = canAttack = true;
    }
    if (isEnemy && o->GetComponent<Castle>()) {
        currentTime = 0;
        attackingCastle = canAttackCastle = true;
    }
    // A unit of either side uses up the wall, but only enemies catch fire.
    if (auto* wall = o->GetComponent<FireWall>()) {
        if (isEnemy) LightOnFire();
        wall->DestroyWall();
    }
}

void UnitBehaviour::OnTriggerExit(engine::Collider* other) {
    if (_dead || !other) return;
    engine::SceneObject* o = other->GetSceneObject();
    // Only the current target leaving ends the attack; an earlier opponent that was replaced can
    // leave without effect.
    if (auto* u = o->GetComponent<UnitBehaviour>(); u && u->isEnemy != isEnemy && target.Get() == u) {
        target.Reset();
        attacking = false;
    }
    if (isEnemy && o->GetComponent<Castle>()) {
        attackingCastle = canAttackCastle = false;
        currentTime = 0;
    }
}

void UnitBehaviour::TakeDamage(float dmg) {
    if (_dead) return;
    health -= dmg;
    if (health <= 0) {
        // Here the splat also depends on deathEffect, while Finish spawns one in any case.
        if (deathEffect) SpawnDeathEffects();
        if (isPrincess)
            if (GM* gm = GM::Instance.Get()) gm->GameOver();
        _moving = false;
        DestroyUnit();
    }
}

void UnitBehaviour::DestroyUnit() {
    if (_dead) return;
    // Set before the kill is reported, so a second call cannot count the same enemy twice.
    _dead = true;
    if (isEnemy)
        if (GM* gm = GM::Instance.Get()) gm->KillEnemy();
    engine::Destroy(GetSceneObject());
}

void UnitBehaviour::Yell() {
    if (!_yellingClip) return;
    float volume = engine::RandomStreams::Cosmetic().Range(-0.9f, 1.1f);
    // A negative draw is no sound at all: volumes live in [0, 1].
    if (SoundManager* sound = SoundManager::Instance.Get())
        sound->PlaySFX(_yellingClip, std::clamp(volume, 0.0f, 1.0f));
}

void UnitBehaviour::LightOnFire() {
    // Fire and flick share this flag: whichever comes first wins and the other is ignored.
    if (_disabled || _dead) return;
    _disabled = true;
    // Detached so that a moving parent no longer carries the unit during its own run.
    GetSceneObject()->SetParent(nullptr, true);
    if (FireManager* fm = FireManager::Instance.Get())
        if (auto* fx = fm->SetUnitAblaze(GetSceneObject())) {
            fx->GetTransform().localPosition = {};
            _burning = fx;
        }
    Yell();
    auto& rng = engine::RandomStreams::Gameplay();
    engine::Vector2 r;
    // Draws again until the point lies in the unit circle. Scaled by 5 and run at speed 2, the
    // flight lasts at most 2.5 seconds.
    do {
        r = {rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
    } while (r.SqrMagnitude() > 1);
    engine::Vector3 p = GetTransform().Position();
    RunTo({p.x + r.x * 5, p.y + r.y * 5, p.z}, 2, engine::Ease::Linear, false);
}

void UnitBehaviour::GetFlicked(engine::Vector3 landPoint, engine::Ease ease, float flickSpeed) {
    if (_disabled || _dead) return;
    _disabled = true;
    GetSceneObject()->SetParent(nullptr, true);
    Yell();
    RunTo(landPoint, flickSpeed, ease, true);
}

void UnitBehaviour::RunTo(engine::Vector3 point, float speed, engine::Ease ease, bool jump) {
    _from = GetTransform().Position();
    _to = point;
    float dist = engine::Vector3::Distance(_from, _to);
    _duration = speed > 0 ? dist / speed : 0;
    _elapsed = 0;
    _ease = ease;
    _jump = jump;
    _moving = true;
    // No distance or no speed means no movement: the unit ends where it stands, and Move never
    // divides by a zero duration.
    if (_duration <= 0) Finish();
}

void UnitBehaviour::Move() {
    _elapsed += MS::Dt();
    float f = std::min(1.0f, _elapsed / _duration);
    float e = engine::Evaluate(_ease, f);
    engine::Vector3 p = _from + (_to - _from) * e;
    // The hop follows plain time f, not the eased value: 0.75 at a quarter of the way, 1 at half
    // and 0 at the end.
    if (_jump) p.y += 4.0f * f * (1.0f - f);  // one jump of height 1
    GetTransform().SetPosition(p);
    if (f >= 1.0f) Finish();
}

void UnitBehaviour::Finish() {
    _moving = false;
    SpawnDeathEffects();
    // The flame is a separate object held by reference, so it is removed along with the unit.
    if (_burning) engine::Destroy(_burning.Get());
    _burning.Reset();
    DestroyUnit();
}

void UnitBehaviour::Heal(float amount) {
    // With a bar, healing stops at the starting health: 9 of 10 plus 1.5 gives 10. Without one
    // there is no recorded maximum, so the whole amount is added.
    float max = healthbar ? healthbarMax : health + amount;
    health = std::clamp(health + amount, 0.0f, std::max(0.0f, max));
}

void UnitBehaviour::SpawnDeathEffects() {
    engine::Vector3 pos = GetTransform().Position();
    if (deathEffect) {
        auto* fx = GetSceneObject()->GetRuntime()->Instantiate(*deathEffect);
        fx->GetTransform().SetPosition(pos);
    }
    if (auto* splats = SplatManager::Instance.Get()) splats->SpawnSplat(pos);
}

}  // namespace JQ
