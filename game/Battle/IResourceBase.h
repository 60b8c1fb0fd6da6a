#pragma once
#include <functional>
#include <string>

namespace JQ {

// A resource spot on the field that villagers gather from.
class IResourceBase {
public:
    virtual ~IResourceBase() = default;
    virtual const std::string& Id() const = 0;
    virtual void HandleResourceTick() = 0;
    virtual void Refresh() = 0;
    // Run when the object leaves the field; replaced, not added to, at each placement.
    virtual std::function<void()>& OnDestroyAction() = 0;
};

}  // namespace JQ
