#pragma once
#include <vector>

#include "JQ/UI/SelectItemState.h"
#include "JQ/UI/SwitchImage.h"
#include "JQ/UI/SwitchText.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace JQ {

// One tab of a tab bar: its button and the looks of its locked, selected and unselected states.
class UISelectItem : public engine::Component {
public:
    engine::Ref<engine::Button> Btn;
    bool NeedLock = false;
    engine::Ref<engine::SceneObject> lockObject;
    engine::Ref<engine::SceneObject> noLockObject;
    std::vector<SwitchImage> images;
    std::vector<SwitchText> texts;

    // Switches the look; a state equal to the current one is skipped.
    void Execute(SelectItemState state);
    SelectItemState State() const { return _state; }

private:
    SelectItemState _state = SelectItemState::None;
};

}  // namespace JQ
