#pragma once
#include "JQ/UI/UIPopup.h"
#include "UI/CommonMessage.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

// A yes/no message dialog, filled by Init after it is shown.
class Popup_Common2 : public UIPopup {
public:
    // ---- editor fields
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> yesBtnText;
    engine::Ref<engine::Text> noBtnText;

    // Texts as given; yes runs YesCallBack, no and close run NoCallBack, then the dialog hides.
    // A later Init replaces every binding of an earlier one.
    void Init(const CommonMessage& message);
    void OnShow() override;
};

}  // namespace JQ
