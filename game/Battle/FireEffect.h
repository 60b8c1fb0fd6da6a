#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace JQ {

// A beacon's flames: idle between waves, burning while a wave is on.
class FireEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> partIdle;
    std::vector<engine::Ref<engine::ParticleSystem>> partActive;

    void ActivateFire();
    void DeactivateFire();
};

}  // namespace JQ
