#pragma once
#include "engine/scene/Component.h"

namespace Content {

// Keeps a label upright on something that turns (the wheel's sector labels), so it reads the
// same wherever the turn leaves it.
class KeepUpright : public engine::Component {
public:
    void Awake() override { Straighten(); }
    void LateUpdate() override { Straighten(); }

private:
    void Straighten();
};

}  // namespace Content
