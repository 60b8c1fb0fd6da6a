#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// Shifts the pitch of its object's audio source at random.
class RandomPitch : public engine::Component {
public:
    void Awake() override;
};

}  // namespace JQ
