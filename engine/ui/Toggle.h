/*
 * Declares a switch that can stand alone or share a ToggleGroup, which it refers to without
 * owning.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch; its check graphic is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    // Silences this toggle's listeners only; others the group turns off as a result still run
    // theirs.
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    // On from the start, without a listener call.
    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
