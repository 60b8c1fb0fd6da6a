#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace JQ {

// A cannon shell: flies along its right-hand direction and hurts the first monster it touches.
class Bullet : public engine::Component {
public:
    float speed = 12;
    float lifeTime = 3;
    int64_t damage = 0;  // set by the cannon when it fires

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    float _age = 0;
    bool _spent = false;
};

}  // namespace JQ
