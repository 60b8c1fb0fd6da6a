#pragma once
#include <functional>

#include "JQ/UI/UISelectItem.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace JQ {

// An on/off switch drawn by one tab: on is the selected look, off the unselected one.
class UIToggle : public engine::Component {
public:
    std::function<void()> OnClick;
    engine::Ref<UISelectItem> tab;

    void Init(bool isOn);
    void Press();
    // Keeps the next press from running OnClick.
    UIToggle& SetBlock(bool value);
    bool IsOn() const { return _isOn; }

private:
    bool _isOn = false;
    bool _isBlock = false;
};

}  // namespace JQ
