#include "Battle/Villager.h"

#include "Battle/IResourceBase.h"
#include "engine/physics/Collider.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace JQ {

void Villager::OnTriggerStay(engine::Collider* other) {
    if (!other || IsDead()) return;
    // Between two gathers the spot found would go unused: LateUpdate forgets it when the wait ends.
    if (!_canCollect) return;
    _currentResourceSpot = nullptr;
    for (auto& c : other->GetSceneObject()->Components())
        if (auto* spot = engine::FastCast<IResourceBase>(c.get()); spot && !c->IsDestroyRequested()) {
            _currentResourceSpot = spot;
            break;
        }
    if (!_currentResourceSpot) return;
    _canCollect = false;
    _currentResourceSpot->HandleResourceTick();
    _waitLeft = _timeBtwCollect;
    _waiting = true;
}

void Villager::LateUpdate() {
    RoleBehaviour::LateUpdate();
    if (!_waiting) return;
    _waitLeft -= GetSceneObject()->GetRuntime()->DeltaTime();  // battle time: pauses with the battle
    if (_waitLeft <= 0) {
        _waiting = false;
        _currentResourceSpot = nullptr;
        _canCollect = true;
    }
}

}  // namespace JQ
