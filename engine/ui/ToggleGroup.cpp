/*
 * Holds the toggles that exclude one another and turns the rest off when one reports itself on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& t : _toggles)
        if (t.Get() == toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Entries whose toggle is gone are dropped in the same pass.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // The list is a copy, so listeners run by SetIsOn may register or unregister toggles without
    // upsetting this loop.
    for (Toggle* t : ActiveToggles())
        if (t != toggle && t->IsOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : _toggles)
        if (t && t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : _toggles)
        if (Toggle* p = t.Get()) out.push_back(p);
    return out;
}

}  // namespace engine
