#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace JQ {

// One wall of the fire trail: shrinks over its life, stops its flames and goes 2 s later. A
// monster walking into it catches fire and puts it out at once.
class FireWall : public engine::Component {
public:
    float _timeToDie = 10;
    float _minScale = 0.4f;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;

    void DestroyWall();

    void Start() override;
    void Update() override;

private:
    float _age = 0;
    float _startScale = 1;
    bool _stopped = false;
    bool _destroyed = false;
};

}  // namespace JQ
