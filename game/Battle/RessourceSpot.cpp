#include "Battle/RessourceSpot.h"

namespace JQ {
void RessourceSpot::HandleResourceTick() {}
void RessourceSpot::Refresh() {}
void RessourceSpot::Update() {}
void RessourceSpot::Leave() {}

}  // namespace JQ
