#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace JQ {

enum class AudioName : int32_t {
    None = 0,
    WheelSpin = 1,
    ButtonClick = 2,
    PopupShow = 3,
    PopupHide = 4,
    Prize = 5,
    CashFly = 6,
    Normal_UI_Button = 10000,
};

// A click-sound hook on a button. Silent: the game's button sounds come from the handlers.
class UIButtonClickSound : public engine::Component {
public:
    AudioName name = AudioName::None;

    void Start() override;
    void OnClick_Sound();
    void OnClick_Sound(AudioName audioName);

private:
    engine::Ref<engine::Button> _btn;
};

}  // namespace JQ
