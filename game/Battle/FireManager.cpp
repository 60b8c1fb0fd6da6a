/*
 * Steers the burning loop's volume every frame and creates fire effects on request. CursorFollow
 * calls in for its walls, while Update reads the cursor's state back to choose the volume.
 */
#include "Battle/FireManager.h"

#include <algorithm>
#include <cmath>

#include "Battle/CursorFollow.h"
#include "Battle/GM.h"
#include "Battle/MonsterSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace MS = MonsterSupport;

void FireManager::Awake() {
    Instance = this;
}

void FireManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void FireManager::Update() {
    if (MS::Paused()) return;
    CursorFollow* cursor = CursorFollow::Instance.Get();
    GM* gm = GM::Instance.Get();
    // A burning cursor takes precedence over the mana check; with neither, the loop fades to
    // silence.
    if (cursor && cursor->CursorOnFire())
        _goalVol = _igniteVol;
    else if (gm && gm->GetMana() > 0)
        _goalVol = _normalVol;
    else
        _goalVol = 0;
    // Eased rather than set: at 0.5 per second, going from 0.2 to 0.4 takes 0.4 s.
    if (auto* src = _burnLoopSource.Get())
        src->SetVolume(FireVolumeStep(src->volume, _goalVol, _volSpeed, MS::Dt()));
}

engine::SceneObject* FireManager::SpawnFirewall(engine::Vector3 pos) {
    if (!_fireWallPrefab) return nullptr;
    engine::SceneObject* wall =
        GetSceneObject()->GetRuntime()->Instantiate(*_fireWallPrefab, GetSceneObject());
    wall->GetTransform().SetPosition(pos);
    wall->GetTransform().SetRotationZ(0);
    return wall;
}

engine::SceneObject* FireManager::SetUnitAblaze(engine::SceneObject* unit) {
    if (!_unitOnFirePrefab || !unit) return nullptr;
    // Parented to the unit, so the effect moves with it.
    engine::SceneObject* fx = GetSceneObject()->GetRuntime()->Instantiate(*_unitOnFirePrefab, unit);
    fx->GetTransform().localPosition = {};
    return fx;
}

}  // namespace JQ
