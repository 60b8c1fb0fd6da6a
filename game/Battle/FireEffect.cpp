#include "Battle/FireEffect.h"

namespace JQ {
void FireEffect::ActivateFire() {}
void FireEffect::DeactivateFire() {}

}  // namespace JQ
