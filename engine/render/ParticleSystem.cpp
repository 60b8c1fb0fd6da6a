/*
 * Emits, moves and draws short-lived particles. Update passes the frame time to Simulate, which
 * ages the live particles first and then, while playing, emits new ones through Emit(int). The
 * drawing Emit only reads the result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Runtime.h"

namespace engine {

// The sprite is copied, so the caller's object need not outlive the call.
void ParticleSystem::SetSprite(const Sprite* sprite) {
    if (sprite)
        _sprite = *sprite;
    else
        _sprite.reset();
}

void ParticleSystem::Start() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    Random& rnd = RandomStreams::Cosmetic();
    const Transform& t = GetTransform();
    Vector3 origin = t.Position();
    // An angle of 0 points along +x, so 90 degrees are added to make an unrotated object emit
    // along +y.
    float up = t.RotationZ() + 90;
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < std::max(0, main.maxParticles); ++i) {
        float spread = std::clamp(shapeAngle, 0.0f, 360.0f);
        float deg = up + rnd.Range(-spread / 2, spread / 2);
        float rad = deg * static_cast<float>(std::numbers::pi) / 180;
        Vector3 dir{std::cos(rad), std::sin(rad), 0};
        Particle p;
        // Positions are in world space, so particles already emitted do not follow the object when
        // it moves.
        p.position = origin + dir * (shapeRadius * rnd.NextFloat());
        p.velocity = dir * main.startSpeed;
        // The lower bound keeps the division by life in the fade well defined.
        p.life = std::max(0.01f, main.startLifetime);
        p.size = main.startSize;
        p.color = main.startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    constexpr float gravity = -9.81f;
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y += gravity * main.gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
    // Checked after the ageing above, so particles left over from Stop still finish their lives.
    if (!_playing) return;
    _time += dt;
    if (_time >= main.duration) {
        if (main.loop) {
            // Keeps the overshoot: a time of 5.1 with duration 5 continues at 0.1. The lower bound
            // avoids fmod by zero.
            _time = std::fmod(_time, std::max(main.duration, 0.001f));
            if (burstCount > 0) Emit(burstCount);
        } else {
            _playing = false;
            return;
        }
    }
    // Fractions carry over between frames: at 10 per second and steps of 0.016 s the debt grows by
    // 0.16, so the seventh step reaches 1.12, emits one particle and keeps 0.12.
    _emitDebt += rateOverTime * dt;
    int n = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(n);
    if (n > 0) Emit(n);
}

void ParticleSystem::Update() {
    Simulate(GetSceneObject()->GetRuntime()->DeltaTime());
}

void ParticleSystem::Emit(DrawList& list, const CameraView& camera) {
    if (_particles.empty()) return;
    float ppu = camera.PixelsPerUnit();
    list.Begin(_sprite ? DrawTexture::Sprite : DrawTexture::None, _sprite ? &*_sprite : nullptr, 0, {});
    for (const auto& p : _particles) {
        Vector3 s = camera.ToScreen(p.position);
        float h = p.size * ppu / 2;
        Color c = p.color;
        if (main.fadeOut) c.a *= 1 - p.age / p.life;
        list.Push(s.x - h, s.y - h, 0, 1, c);
        list.Push(s.x - h, s.y + h, 0, 0, c);
        list.Push(s.x + h, s.y + h, 1, 0, c);
        list.Push(s.x - h, s.y - h, 0, 1, c);
        list.Push(s.x + h, s.y + h, 1, 0, c);
        list.Push(s.x + h, s.y - h, 1, 1, c);
    }
    list.End();
}

}  // namespace engine
