#pragma once
#include "engine/core/Object.h"

namespace JQ {

// The lifecycle the root drives every manager through. Each step is empty unless overridden.
// Every manager is also an engine::Object (plain managers directly, scene managers as
// components), so the registry and the objects that call a manager hold weak handles to it.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void InAwake() {}
    virtual void InStart() {}
    virtual void InUpdate() {}
    virtual void InDestroy() {}
    virtual void InQuit() {}
};

}  // namespace JQ
