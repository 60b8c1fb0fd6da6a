#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// A beacon's fire. The least the wave spawner needs until the beacons' own code lands.
class FireEffect : public engine::Component {
public:
    bool burning = false;
    void ActivateFire() { burning = true; }
    void DeactivateFire() { burning = false; }
};

}  // namespace JQ
