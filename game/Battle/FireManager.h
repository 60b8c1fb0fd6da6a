#pragma once
#include "Battle/CursorMath.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace JQ {

// Lays fire walls, sets units alight and mixes the burning loop.
class FireManager : public engine::Component {
public:
    static inline engine::Ref<FireManager> Instance;

    const engine::Template* _unitOnFirePrefab = nullptr;
    const engine::Template* _fireWallPrefab = nullptr;  // carries a FireWall
    engine::Ref<engine::AudioSource> _burnLoopSource;
    float _normalVol = 0.2f;
    float _igniteVol = 0.4f;
    float _volSpeed = 0.5f;
    float _goalVol = 0;

    engine::SceneObject* SpawnFirewall(engine::Vector3 pos);
    // The burning effect, a child of the unit.
    engine::SceneObject* SetUnitAblaze(engine::SceneObject* unit);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace JQ
