/*
 * Keeps the castle's health and shows it through the bar, the skeleton animations and the
 * particles. Update pays the income and eases the fire towards the size the store of wood asks
 * for. Damage goes through TakeDamage, which ends in GameOver at zero health; that tells the
 * battle manager and starts a delayed explosion. The dead flag blocks further damage until
 * ReceiveHeal clears it.
 */
#include "Battle/Castle.h"

#include <algorithm>

#include "Battle/GM.h"
#include "Battle/WaveSpawner.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"

namespace JQ {

namespace {

engine::Task<void> ExplodeLater(engine::Ref<Castle> self) {
    // Scaled time makes the wait follow the battle's speed, and the token ties it to the castle's
    // life. The Ref is tested again afterwards because the castle may have gone.
    co_await engine::Delay(1.0, engine::TimeKind::Scaled, engine::CancellationToken::BoundTo(self.Get()));
    if (self) self->Explode();
}

}  // namespace

float Castle::MaxHealth() {
    auto* data = Managers::Get<Manager_Data>();
    const CommonData* value = data ? data->GetCommonData(Const::CastleHp) : nullptr;
    if (!value) {
        engine::Log::Error("[Castle] no \"" + Const::CastleHp + "\", using 1");
        return 1;
    }
    if (value->ValueInt <= 0) {
        engine::Log::Error("[Castle] \"" + Const::CastleHp + "\" is " + std::to_string(value->ValueInt) +
                           ", using 1");
        return 1;
    }
    return static_cast<float>(value->ValueInt);
}

// With 1000 maximum health, 800 gives 3 stars, 450 gives 2 and 449 gives 1. There is no 0: an
// empty castle also rates 1.
int Castle::StarOf(float fraction) {
    if (fraction >= 0.8f) return 3;
    if (fraction >= 0.45f) return 2;
    return 1;
}

float Castle::FireTargetScale(int64_t wood) const {
    // With the defaults, 350 wood gives t = 0.5 and a scale of 0.5; 700 or more stays at 0.7. A
    // maximum of 0 would divide by zero, so it gives the smallest scale.
    float t = _totalManaForMaxScale == 0 ? 0 : static_cast<float>(wood) / _totalManaForMaxScale;
    t = std::clamp(t, 0.0f, 1.0f);
    return _minFireScale + t * (_maxFireScale - _minFireScale);
}

void Castle::Awake() {
    Instance = this;
}

void Castle::Start() {
    SetBar(1);
    PlayLoop("zc", true);
}

void Castle::OnDestroy() {
    // Clears the instance just when it is still this castle, so a successor that has already
    // registered is kept.
    if (Instance.Get() == this) Instance.Reset();
}

void Castle::Update() {
    if (Manager_Time::TimeScale() == 0) return;
    GM* gm = GM::Instance.Get();
    const float dt = GetSceneObject()->GetRuntime()->DeltaTime();
    if (startedGame) {
        WaveSpawner* waves = WaveSpawner::Instance.Get();
        // The timer starts at 0 and keeps falling before the first wave, so the first income comes
        // at once when the wave number rises above 0. After that it comes about every 3 seconds.
        if (timeBtwRessources <= 0 && waves && waves->WaveNum() > 0) {
            if (gm) {
                gm->ChangeGold(goldIncrease);
                gm->ChangeMana(manaIncrease);
            }
            timeBtwRessources = startTimeBtwRessources;
        } else {
            timeBtwRessources -= dt;
        }
    }
    const int64_t wood = gm ? gm->GetMana() : 0;
    const float target = FireTargetScale(wood);
    // At 0.3 per second, growing from 0.3 to 0.7 takes about 1.3 seconds. The min and max below
    // stop the scale at the target instead of letting it swing around it.
    const float step = _scaleSpeed * dt;
    if (_currentFireScale < target)
        _currentFireScale = std::min(target, _currentFireScale + step);
    else
        _currentFireScale = std::max(target, _currentFireScale - step);
    // Just the first system is scaled, while the loop below starts and stops them all.
    if (!_fireParticles.empty())
        if (auto* fire = _fireParticles.front().Get())
            fire->GetTransform().localScale = {_currentFireScale, _currentFireScale, _currentFireScale};
    for (auto& ref : _fireParticles) {
        engine::ParticleSystem* p = ref.Get();
        if (!p) continue;
        if (wood > 0 && !p->IsPlaying()) p->Play();
        if (wood <= 0 && p->IsPlaying()) p->Stop();
    }
}

void Castle::TakeDamage(float damage) {
    // Keeps later hits from running GameOver again.
    if (dead) return;
    GM* gm = GM::Instance.Get();
    if (gm && gm->DebugCastleInvincible) return;
    health -= damage;
    SetBar(health / MaxHealth());
    if (gm && gm->camAnim) gm->camAnim->SetTrigger("shake");
    if (health <= 0)
        GameOver();
    else
        PlayLoop("nu", true);
}

void Castle::GameOver() {
    // Set first, so damage arriving from the calls below is already ignored.
    dead = true;
    PlayLoop("ku", false);
    if (GM* gm = GM::Instance.Get()) gm->GameOver();
    if (partLose) partLose->Play();
    ExplodeLater(engine::Ref<Castle>(this)).Forget();
}

void Castle::Explode() {
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    // A template without a build function has nothing to make, so the effect is skipped.
    if (bombEffect.build) {
        engine::SceneObject* boom = rt->Instantiate(bombEffect, GetSceneObject()->Parent());
        boom->GetTransform().SetPosition(GetTransform().Position());
        boom->SetActive(true);
    }
    if (partExplode) partExplode->Play();
}

// Does not clear dead; bringing back a fallen castle is the work of ReceiveHeal.
void Castle::Heal(float amount) {
    health = std::clamp(health + amount, 0.0f, MaxHealth());
    SetBar(health / MaxHealth());
}

// Revives at a tenth of the maximum, so 1000 gives 100, and stops the defeat particles. Clearing
// dead lets TakeDamage work again.
void Castle::ReceiveHeal() {
    health = MaxHealth() * 0.1f;
    SetBar(0.1f);
    dead = false;
    PlayLoop("zc", true);
    if (partExplode) partExplode->Stop();
    if (partLose) partLose->Stop();
}

int Castle::GetStar() const {
    return StarOf(health / MaxHealth());
}

void Castle::Win() {
    PlayLoop("xi", true);
}

void Castle::DebugSetHealth(int star) {
    // Each fill lies inside the band StarOf gives that rating: 1.0 rates 3, 0.7 rates 2 and 0.1
    // rates 1. Other values of star count as 1.
    const float fill = star == 3 ? 1.0f : star == 2 ? 0.7f : 0.1f;
    health = MaxHealth() * fill;
    SetBar(fill);
}

void Castle::SetBar(float fill) {
    // A last hit can leave health below zero, for example 50 - 80 = -30; the bar then shows empty.
    if (healthbar) healthbar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void Castle::PlayLoop(const char* clip, bool loop) {
    if (castleSkeleton) castleSkeleton->SetAnimation(0, clip, loop);
}

}  // namespace JQ
