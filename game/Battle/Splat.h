#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace JQ {

// A blood splat: a random variant in a colour that fades, then goes back to its pool.
class Splat : public engine::Component {
public:
    static inline const std::string PoolName = "Splat";

    engine::Ref<engine::SpriteRenderer> _renderer;
    float _timeToFade = 3;
    std::vector<engine::Sprite> _variants;

    void Init(engine::Color color);
    void Update() override;

private:
    float _age = 0;
    float _alpha = 1;
    bool _fading = false;
};

}  // namespace JQ
