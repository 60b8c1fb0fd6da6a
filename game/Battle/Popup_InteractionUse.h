#pragma once
#include <functional>

#include "JQ/UI/UIPopup.h"

namespace engine {
class Button;
}

namespace JQ {

// An advert offer that tells its caller, when it hides, whether the advert was watched.
class Popup_InteractionUse : public UIPopup {
public:
    engine::Ref<engine::Button> adBtn;
    std::function<void(bool)> _action;
    bool isAdShowing = false;

    void SetAction(std::function<void(bool)> action) { _action = std::move(action); }
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnClick_Ad();
};

}  // namespace JQ
