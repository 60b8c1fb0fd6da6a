#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace JQ {

// A legacy healer: heals the castle or the princess it touches.
class Unicorn : public engine::Component {
public:
    void Heal(engine::SceneObject* go);
    void Delete();
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace JQ
