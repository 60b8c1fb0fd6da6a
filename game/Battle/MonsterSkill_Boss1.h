#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SkeletonAnimation;
class CircleCollider2D;
}  // namespace engine

namespace JQ {

// The first boss's fire pit: burns the soldiers inside it once a second for 7 s, once more, then
// returns to its pool.
class MonsterSkill_Boss1 : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> icon;
    engine::Ref<engine::CircleCollider2D> circleCollider2D;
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

    static constexpr float BurnSeconds = 7;
    static constexpr float LingerSeconds = 0.5f;

private:
    float _elapsed = 0;
    float _nextSecond = 1;
    bool _lingering = false;
    float _linger = 0;
};

}  // namespace JQ
