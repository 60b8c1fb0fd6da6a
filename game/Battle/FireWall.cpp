/*
 * Ages a wall through two phases, shrinking and then burning out, before destroying it.
 */
#include "Battle/FireWall.h"

#include <algorithm>

#include "Battle/MonsterSupport.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace MS = MonsterSupport;

void FireWall::Start() {
    _age = 0;
    _startScale = GetTransform().localScale.x;
}

void FireWall::Update() {
    if (_destroyed) return;
    _age += MS::Dt();
    // The last 2 s are kept for the flames to die out: with _timeToDie at 10, a wall starting at
    // scale 1 is at 0.7 after 4 s and at 0.4 after 8 s.
    float shrink = std::max(0.0f, _timeToDie - 2.0f);
    if (!_stopped) {
        float f = shrink > 0 ? std::min(1.0f, _age / shrink) : 1.0f;
        float s = _startScale + (_minScale - _startScale) * f;
        GetTransform().localScale = {s, s, 1};
        if (f >= 1.0f) {
            _stopped = true;
            for (auto& p : _particles)
                if (auto* ps = p.Get()) ps->Stop();
        }
    } else if (_age >= shrink + 2.0f) {
        DestroyWall();
    }
}

void FireWall::DestroyWall() {
    if (_destroyed) return;
    _destroyed = true;
    engine::Destroy(GetSceneObject());
}

}  // namespace JQ
