#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Battle/IResourceBroken.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
struct AudioClip;
class Collider;
}  // namespace engine

namespace JQ {

// The bomb: dragged onto the field by the player, it explodes on the first monster it touches.
class Bomb : public engine::Component, public IResourceBroken {
public:
    float _fuseTime = 2;  // read by nothing
    std::shared_ptr<const engine::AudioClip> _fuseClip;
    int64_t damage = 0;
    float explosionRadius = 2;
    const engine::Template* explosionEffect = nullptr;
    engine::LayerMask enemyLayer;
    bool _isLit = false;
    engine::Ref<engine::Collider> co;
    std::function<void()> _onDestroyAction;

    const std::string& Id() const override;
    void HandleResourceTick() override {}
    void Refresh() override;
    std::function<void()>& OnDestroyAction() override { return _onDestroyAction; }

    void Explode();
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // The bomb damage at the player's bomb level.
    static int64_t BombDamage();
};

}  // namespace JQ
