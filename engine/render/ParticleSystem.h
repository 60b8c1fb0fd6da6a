#pragma once
#include <optional>
#include <vector>

#include "engine/render/RendererComponent.h"
#include "engine/resources/Sprite.h"

namespace engine {

// Simple particles: emitted from the object's position in a spread around its up direction,
// moved by speed and gravity on scaled time, fading out over their life. Random draws come from
// the cosmetic stream, so effects never change an outcome.
class ParticleSystem : public RendererComponent {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startLifetime = 1;
        float startSpeed = 2;
        float startSize = 0.2f;  // world units
        Color startColor = Color::White();
        float gravityModifier = 0;
        int maxParticles = 200;
        bool playOnAwake = true;
        bool fadeOut = true;
    };
    MainModule main;
    float rateOverTime = 10;  // per second while playing
    int burstCount = 0;       // emitted at each start of the duration
    float shapeAngle = 360;   // spread in degrees around the object's up direction
    float shapeRadius = 0;    // emission circle

    void SetSprite(const Sprite* sprite);

    void Play();
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Advances the simulation; the frame hook calls it with the scaled frame time.
    void Simulate(float dt);

    void Start() override;
    void Update() override;
    void Emit(DrawList& list, const CameraView& camera) override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, life = 1, size = 0.2f;
        Color color;
    };
    std::vector<Particle> _particles;
    std::optional<Sprite> _sprite;
    bool _playing = false;
    float _time = 0;
    float _emitDebt = 0;
};

}  // namespace engine
