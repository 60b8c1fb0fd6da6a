#pragma once

namespace JQ {

// The lifecycle the root drives every manager through. Each step is empty unless overridden.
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
