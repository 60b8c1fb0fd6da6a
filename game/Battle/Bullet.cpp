#include "Battle/Bullet.h"

namespace JQ {
void Bullet::Start() {}
void Bullet::Update() {}
void Bullet::OnTriggerEnter(engine::Collider* /*other*/) {}

}  // namespace JQ
