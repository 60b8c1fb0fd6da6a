#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// Ends its object lifeTime seconds after its first frame.
class Destroyer : public engine::Component {
public:
    float lifeTime = 3;
    void Start() override;
    void Update() override;

private:
    float _left = 0;
    bool _armed = false;
};

}  // namespace JQ
