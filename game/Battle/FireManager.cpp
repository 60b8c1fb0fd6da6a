#include "Battle/FireManager.h"

namespace JQ {
engine::SceneObject* FireManager::SpawnFirewall(engine::Vector3 /*pos*/) {
    return nullptr;
}
engine::SceneObject* FireManager::SetUnitAblaze(engine::SceneObject* /*unit*/) {
    return nullptr;
}
void FireManager::Awake() {}
void FireManager::Update() {}
void FireManager::OnDestroy() {}

}  // namespace JQ
