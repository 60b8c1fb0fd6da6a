/*
 * Passes the message to the binder that fills this dialog's fields.
 */
#include "UI/Popup_Common.h"

#include "UI/CommonMessageBinding.h"

namespace JQ {

void Popup_Common::Init(const CommonMessage& message) {
    BindCommonMessage(*this, message);
}

void Popup_Common::OnShow() {
    UIPopup::OnShow();
}

}  // namespace JQ
