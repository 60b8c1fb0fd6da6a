#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider2D;
}

namespace JQ {

// The second boss's charge: one hit on every soldier in its box, then back to its pool after 1 s.
class MonsterSkill_Boss2 : public engine::Component {
public:
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    int64_t _attack = 0;
    bool _isMagic = false;
    bool skillCoroutine = false;
    std::string _id;

    void Init(const std::string& id, int64_t attack, bool isMagic);
    void CheckAndDamageSoldiersInRange();
    void Recycle();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _elapsed = 0;
};

}  // namespace JQ
