#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// An at-creation step for subclasses that must run first; empty here.
class ExecutionOrderFirst : public engine::Component {
public:
    void Awake() override {}
};

}  // namespace JQ
