/*
 * Keeps an on/off flag and mirrors it on one tab: Init binds the button and draws the first state
 * without running OnClick, while Press flips the flag, redraws and then reports.
 */
#include "JQ/UI/UIToggle.h"

#include "JQ/Expansion/Expansion_Transform.h"

namespace JQ {

void UIToggle::Init(bool isOn) {
    UISelectItem* item = tab.Get();
    if (!item) return;
    if (!item->Btn) item->Btn = item->GetSceneObject()->GetComponent<engine::Button>();
    Expansion::RemoveAndAddListener(item->Btn.Get(), this, &UIToggle::Press);
    _isOn = isOn;
    item->Execute(isOn ? SelectItemState::Selected : SelectItemState::Unselected);
}

void UIToggle::Press() {
    UISelectItem* item = tab.Get();
    if (!item) return;
    const bool wasOn = _isOn;
    _isOn = !_isOn;
    item->Execute(wasOn ? SelectItemState::Unselected : SelectItemState::Selected);
    // By now the flag and the look have changed, so a block skips OnClick alone, and for one
    // press.
    if (_isBlock) {
        _isBlock = false;
        return;
    }
    if (OnClick) OnClick();
}

UIToggle& UIToggle::SetBlock(bool value) {
    _isBlock = value;
    return *this;
}

}  // namespace JQ
