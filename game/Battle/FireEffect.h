#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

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
