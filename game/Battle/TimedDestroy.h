#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// Destroys its object after some seconds of battle time: effects that outlive their cause.
class TimedDestroy : public engine::Component {
public:
    float seconds = 3;
    void Update() override;
};

}  // namespace JQ
