/*
 * Holds the cursor's tuning values, its fire state and the lists of what it currently overlaps.
 * Awake fills the singleton, the default particle rates and the ignition cost before Update uses
 * them. The trigger callbacks and Update then share the state: the callbacks set the brazier flags
 * and lists, and the private steps consume them.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Battle/CursorMath.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class AudioSource;
struct AudioClip;
class ParticleSystem;
class Camera;
class Collider;
}  // namespace engine

namespace JQ {

class Bomb;
class Flickable;

// The battle cursor: follows the pointer, catches fire inside a beacon for a price in wood, and
// while burning lays a trail of fire walls under a pressed pointer.
class CursorFollow : public engine::Component {
public:
    // Set in Awake and cleared in OnDestroy only by the instance it still points to.
    static inline engine::Ref<CursorFollow> Instance;

    engine::Vector3 _offset{};
    engine::Sprite _idle, _fire, _flick, _ready, _hold, _flickReady;
    engine::Ref<engine::SpriteRenderer> _renderer;
    float _flickDuration = 0.3f;
    // Game time; LookStep shows the flick sprite until it is reached.
    float _flickLockedUntil = 0;
    float _fireIgniteTime = 0.5f;
    // Fire lost per second at rest: at 0.1 a full fire lasts 10 s, or 2 s at top speed with the
    // multiplier at 5.
    float _fireLossSpeed = 0.1f;
    float _maxMovementLossSpeed = 60;
    float _maxSpeedLossMultiplier = 5;
    std::shared_ptr<const engine::AudioClip> _igniteClip;
    engine::Ref<engine::AudioSource> _constantFireSource;
    float _maxFireVolume = 0.4f;
    std::vector<engine::Ref<engine::ParticleSystem>> _cursorFireParticles;
    float _maxVelocityFireMultiplier = 4;
    float _distanceBetweenWalls = 0.5f;
    engine::Vector2 _lastPlacedFireWall{};
    // Taken from the fire value for each wall, so 1 / 0.02 = 50 walls would burn up a full fire
    // even without fading.
    float _fireFieldCost = 0.02f;
    float _flickDistance = 4, _flickSpread = 2, _flickSpeed = 7;  // read by nothing
    engine::Ref<engine::Camera> _cam;
    // Not owned; LookStep points it at one of the sprite members above.
    const engine::Sprite* _activeSprite = nullptr;
    bool _inFire = false;
    float _currentFireValue = 0;
    struct ParticleValue {
        engine::Ref<engine::ParticleSystem> System;
        float DefaultSize = 0;
    };
    std::vector<ParticleValue> _particleValues;
    engine::Vector3 _previousCursorPos{};
    bool _isOnFire = false;
    engine::Vector3 _currentMousePosition{};
    // Game time of entering the brazier, and of the lighting itself once that happens.
    float _timeInFire = 0;
    // False from lighting until the cursor leaves the brazier.
    bool _canIgnite = true;
    std::vector<engine::Ref<engine::Component>> _interactions;  // friendly interactions
    std::vector<engine::Ref<Bomb>> _bombs;
    std::vector<engine::Ref<Flickable>> _flickables;
    int fireManaCost = 0;

    int64_t beaconIgniteCost() const;
    bool CursorOnFire() const { return _isOnFire; }
    bool _anyInteractions() const { return !_interactions.empty(); }
    bool _anyFlickables() const { return !_flickables.empty(); }

    void SetCursor(const engine::Sprite* sprite);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void IgniteStep();
    void FireWallStep();
    void LookStep();
    bool PointerPressed() const;
};

}  // namespace JQ
