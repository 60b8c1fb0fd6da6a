#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace JQ {

// Plays the pointer's hit sound on an event of its object, unless it is playing already.
class PointerBehavior : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> pointerHit;
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void Hithandler();
};

}  // namespace JQ
