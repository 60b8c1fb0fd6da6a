#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace JQ {

// Plays one clip drawn from a list on its first frame.
class RandomSound : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> _clips;
    engine::Ref<engine::AudioSource> _source;

    void Start() override;
};

}  // namespace JQ
