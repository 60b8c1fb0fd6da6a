/*
 * Turns a colour state into a button's look and routes clicks by that same state. Start and
 * SetState both go through Refresh, which redraws only when the options list has an entry for the
 * state. AddListener stores the two handlers and hooks up Click, which chooses between them at
 * click time, so a later state change needs no new listener.
 */
#include "JQ/UI/ButtonCommon.h"

#include <string>

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace JQ {

ButtonCommon::ButtonCommon() : _atlas(Managers::Get<Manager_Atlas>()) {}

ButtonCommon::StateStyle ButtonCommon::StyleOf(ButonColorState state) {
    switch (state) {
        case ButonColorState::Green:
            return {"#0e4c1b", "Ui_btn_green", "Ui_btn_green_small"};
        case ButonColorState::Red:
            return {"#61160b", "Ui_btn_red", "Ui_btn_red_small"};
        case ButonColorState::Gray:
            return {"#313131", "Ui_btn_gray", "Ui_btn_gray_small"};
        case ButonColorState::Blue:
            return {"#082f5b", "Ui_btn_blue", "Ui_btn_blue_small"};
        case ButonColorState::Pupler:
            return {"#36085b", "Ui_btn_purple", "Ui_btn_purple_small"};
        case ButonColorState::Orange:
            return {"", "Ui_btn_orange", "Ui_btn_orange_small"};
    }
    return {"", "", ""};
}

void ButtonCommon::Start() {
    Refresh();
}

void ButtonCommon::SetState(ButonColorState state) {
    _state = state;
    Refresh();
}

void ButtonCommon::Refresh() {
    const ButtonStateOption* option = nullptr;
    for (auto& o : options)
        if (o.ColorState == _state) {
            // With duplicate entries for one state, the first in the list wins.
            option = &o;
            break;
        }
    // The state is already stored here, so without a matching option the old look stays while
    // clicks follow the new state.
    if (!option) return;

    const StateStyle style = StyleOf(_state);
    if (auto* o = outline.Get())
        o->effectColor =
            style.outlineColor.empty() ? engine::Color::White() : Expansion::HexToColor(style.outlineColor);
    if (auto* image = img.Get(); image && _atlas)
        image->SetSprite(_atlas->GetSprite(std::string(isSmall ? style.smallSprite : style.sprite)));
    // An empty Key leaves the previous caption in place.
    if (!option->Key.empty())
        if (auto* t = txt.Get()) t->SetText(option->Key);
}

void ButtonCommon::AddListener(std::function<void()> action, std::function<void()> lockAction) {
    _onClick = std::move(action);
    _onLock = std::move(lockAction);
    Expansion::RemoveAndAddListener(btn.Get(), this, &ButtonCommon::Click);
}

void ButtonCommon::Click() {
    // Either handler may be unset; the click then does nothing.
    auto& handler = _state == ButonColorState::Gray ? _onLock : _onClick;
    if (handler) handler();
}

}  // namespace JQ
