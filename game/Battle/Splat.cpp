/*
 * Shows a pooled splat, fades its alpha to zero over _timeToFade and then hands the object back.
 * Init must run on each reuse, since it restarts the age and restores the full alpha.
 */
#include "Battle/Splat.h"

#include "Battle/GM.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"

namespace JQ {

void Splat::Init(engine::Color color) {
    _age = 0;
    _fading = true;
    _alpha = color.a;
    if (engine::SpriteRenderer* r = _renderer.Get()) {
        r->color = color;
        if (!_variants.empty()) {
            auto at = engine::RandomStreams::Cosmetic().NextBelow(_variants.size());
            r->SetSprite(_variants[static_cast<size_t>(at)]);
        }
    }
}

void Splat::Update() {
    if (!_fading) return;
    _age += GetSceneObject()->GetRuntime()->DeltaTime();
    // With a fade time of 3, age 1.5 leaves 0.5, so an alpha of 0.85 is drawn at 0.425; a time of
    // zero or less ends the splat at its first update.
    const float left = _timeToFade <= 0 ? 0 : 1 - _age / _timeToFade;
    if (engine::SpriteRenderer* r = _renderer.Get()) r->color.a = _alpha * (left > 0 ? left : 0);
    if (left > 0) return;
    _fading = false;
    GM* gm = GM::Instance.Get();
    Manager_Pool* pool = gm ? gm->PoolMgr() : nullptr;
    if (!pool || !pool->Push(PoolName, GetSceneObject(), gm->PoolInActive.Get()))
        GetSceneObject()->GetRuntime()->Destroy(GetSceneObject());
}

}  // namespace JQ
