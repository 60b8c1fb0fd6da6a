#include "Battle/Unicorn.h"

namespace JQ {
void Unicorn::Heal(engine::SceneObject* /*go*/) {}
void Unicorn::Delete() {}
void Unicorn::OnTriggerEnter(engine::Collider* /*other*/) {}

}  // namespace JQ
