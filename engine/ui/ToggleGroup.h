#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, exactly one once any is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // A toggle turned on: the others go off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
