#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Battle/IResourceBase.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
struct AudioClip;
class SceneObject;
}  // namespace engine

namespace JQ {

class RessourceSpawner;

// Gold and wood for villagers: each gathering pays once, and the spot leaves after startHp.
class RessourceSpot : public engine::Component, public IResourceBase {
public:
    std::string Name;
    int hp = 0;
    int startHp = 3;
    int goldGainPerHit = 0;
    int manaGainPerHit = 0;
    engine::Ref<engine::SceneObject> hpSlider;  // a bar whose x scale is the fill
    std::shared_ptr<const engine::AudioClip> gatherSound;
    engine::Ref<RessourceSpawner> ressourceSpawner;
    std::function<void()> _onDestroyAction;

    const std::string& Id() const override { return Name; }
    void HandleResourceTick() override;
    void Refresh() override;
    std::function<void()>& OnDestroyAction() override { return _onDestroyAction; }

    void Update() override;

    // Back to the pool and off the field, once.
    void Leave();

private:
    bool _left = false;
};

}  // namespace JQ
