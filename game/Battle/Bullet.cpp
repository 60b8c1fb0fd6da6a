/*
 * Moves a shell along its rotation each frame until it meets a monster or its lifetime ends.
 * Either end sets _spent, which stops further movement and hits.
 */
#include "Battle/Bullet.h"

#include <cmath>
#include <numbers>

#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterSupport.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace MS = MonsterSupport;

void Bullet::Start() {
    _age = 0;
}

void Bullet::Update() {
    if (_spent) return;
    float dt = MS::Dt();
    _age += dt;
    if (_age >= lifeTime) {
        _spent = true;
        engine::Destroy(GetSceneObject());
        return;
    }
    if (MS::Paused()) return;
    auto& t = GetTransform();
    float a = t.RotationZ() * (std::numbers::pi_v<float> / 180.0f);
    engine::Vector3 p = t.Position();
    // At 90 degrees the cosine is 0 and the sine 1, so the shell climbs. At speed 12 a 3 second
    // life gives a range of about 36 units.
    t.SetPosition({p.x + std::cos(a) * speed * dt, p.y + std::sin(a) * speed * dt, p.z});
}

void Bullet::OnTriggerEnter(engine::Collider* other) {
    if (_spent || !other) return;
    auto* m = other->GetSceneObject()->GetComponent<MonsterBehaviour>();
    // Colliders without a MonsterBehaviour do not stop the shell.
    if (!m) return;
    if (m->health > 0) {
        m->health -= damage;
        m->RefeshState();
    }
    _spent = true;
    engine::Destroy(GetSceneObject());
}

}  // namespace JQ
