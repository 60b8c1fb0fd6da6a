#pragma once
#include <functional>
#include <string>

namespace JQ {

// A consumable interaction object from the buttons beside the field: the cannon and the bomb.
class IResourceBroken {
public:
    virtual ~IResourceBroken() = default;
    virtual const std::string& Id() const = 0;
    virtual void HandleResourceTick() = 0;
    virtual void Refresh() = 0;
    // Run when the object leaves the field; replaced, not added to, at each placement.
    virtual std::function<void()>& OnDestroyAction() = 0;
};

}  // namespace JQ
