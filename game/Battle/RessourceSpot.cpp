/*
 * Lets a resource spot pay out tick by tick and then return to the pool. HandleResourceTick only
 * lowers hp and pays; Update later sees hp at 0 and calls Leave. Refresh must run at every reuse
 * to restore hp and reopen the spot.
 */
#include "Battle/RessourceSpot.h"

#include "Battle/GM.h"
#include "Battle/MonsterSupport.h"
#include "Battle/RessourceSpawner.h"
#include "Battle/SkillManager.h"
#include "Battle/SoundManager.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

namespace MS = MonsterSupport;

void RessourceSpot::Refresh() {
    if (!ressourceSpawner)
        if (auto* rt = engine::Runtime::Current()) ressourceSpawner = rt->FindComponent<RessourceSpawner>();
    hp = startHp;
    _left = false;
    if (auto* bar = hpSlider.Get()) {
        bar->GetTransform().localScale.x = 1;
        bar->SetActive(false);
    }
}

void RessourceSpot::HandleResourceTick() {
    // A spot that is used up pays nothing more, even to a villager ticking it in the same frame.
    if (hp <= 0 || _left) return;
    hp -= 1;
    GM* gm = GM::Instance.Get();
    if (goldGainPerHit > 0 && gm) {
        const SkillManager* sm = gm->SkillManager();
        gm->ChangeGold(sm ? sm->GetGoldMultiplier(goldGainPerHit) : goldGainPerHit);
    }
    if (gm) gm->ChangeMana(manaGainPerHit);
    if (gatherSound)
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX(gatherSound, 1);
}

void RessourceSpot::Update() {
    if (_left) return;
    if (hp != startHp)
        if (auto* bar = hpSlider.Get()) {
            bar->SetActive(true);
            // With startHp 3, one tick leaves the bar at 2/3.
            bar->GetTransform().localScale.x =
                startHp > 0 ? static_cast<float>(std::max(hp, 0)) / startHp : 0.0f;
        }
    if (hp <= 0) Leave();
}

void RessourceSpot::Leave() {
    if (_left) return;
    // Set first, so a call back into Leave stops at the guard.
    _left = true;
    MS::Push(Name, GetSceneObject());
    if (_onDestroyAction) {
        // Runs from a copy, so the callable survives if the action replaces or clears the member.
        auto action = _onDestroyAction;
        action();
    }
}

}  // namespace JQ
