#include "Battle/Bomb.h"

namespace JQ {
const std::string& Bomb::Id() const {
    static const std::string s;
    return s;
}
void Bomb::Refresh() {}
void Bomb::Explode() {}
void Bomb::Awake() {}
void Bomb::OnTriggerEnter(engine::Collider* /*other*/) {}
int64_t Bomb::BombDamage() {
    return 0;
}

}  // namespace JQ
