#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace JQ {

// The player's castle: what the monsters attack and whose health rates the win. Pays the
// periodic income once the waves have begun and scales its fire with the wood in store.
class Castle : public engine::Component {
public:
    bool startedGame = false;
    static inline engine::Ref<Castle> Instance;
    float startTimeBtwRessources = 3;
    float timeBtwRessources = 0;
    int goldIncrease = 10;
    int manaIncrease = 5;
    float health = 1000;
    engine::Ref<engine::ParticleSystem> partLose;
    engine::Ref<engine::ParticleSystem> partExplode;
    bool dead = false;
    engine::Template bombEffect;
    engine::Ref<engine::SkeletonAnimation> castleSkeleton;
    std::vector<engine::Ref<engine::ParticleSystem>> _fireParticles;
    float _minFireScale = 0.3f;
    float _maxFireScale = 0.7f;
    float _scaleSpeed = 0.3f;
    float _totalManaForMaxScale = 700;
    float _currentFireScale = 0.3f;
    engine::Ref<engine::Image> healthbar;

    void TakeDamage(float damage);
    void Heal(float amount);
    void ReceiveHeal();
    int GetStar() const;
    void Win();
    void GameOver();
    void Explode();
    void DebugSetHealth(int star);

    // "CastleHp" of the configuration; a value of 0 or less is logged and read as 1.
    static float MaxHealth();
    // The star rating of a health fraction.
    static int StarOf(float fraction);
    // The fire's target scale for an amount of wood.
    float FireTargetScale(int64_t wood) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetBar(float fill);
    void PlayLoop(const char* clip, bool loop);
};

}  // namespace JQ
