#pragma once
#include <string>

#include "Battle/MonsterSkill_Area.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
class CircleCollider2D;
}  // namespace engine

namespace JQ {

// The first boss's fire pit: burns the soldiers inside it once a second for 7 s, once more, then
// returns to its pool.
class MonsterSkill_Boss1 : public MonsterSkill_Area {
public:
    engine::Ref<engine::SkeletonAnimation> icon;
    engine::Ref<engine::CircleCollider2D> circleCollider2D;

    void Init(const std::string& id, int64_t attack, bool isMagic);
    void CheckAndDamageSoldiersInRange();

    void Awake() override;
    void Update() override;

    static constexpr float BurnSeconds = 7;
    static constexpr float LingerSeconds = 0.5f;

private:
    float _elapsed = 0;
    float _nextSecond = 1;
    bool _lingering = false;
    float _linger = 0;
};

}  // namespace JQ
