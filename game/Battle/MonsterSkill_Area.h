#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace JQ {

// What the bosses' area skills share: the caster's hit, the pool they return to, and the hit on
// every soldier they catch.
class MonsterSkill_Area : public engine::Component {
public:
    int64_t _attack = 0;
    bool _isMagic = false;
    bool skillCoroutine = false;
    std::string _id;

    void Recycle();
    void OnDestroy() override;

protected:
    void SetCaster(const std::string& id, int64_t attack, bool isMagic);
    // Every soldier among the hits that is alive (or unyielding) takes the skill's hit.
    void DamageSoldiers(const std::vector<engine::Collider*>& hits, float value) const;
};

}  // namespace JQ
