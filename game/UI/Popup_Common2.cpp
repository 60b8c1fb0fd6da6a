/*
 * Fills this dialog through the same binder that Popup_Common uses.
 */
#include "UI/Popup_Common2.h"

#include "UI/CommonMessageBinding.h"

namespace JQ {

void Popup_Common2::Init(const CommonMessage& message) {
    BindCommonMessage(*this, message);
}

void Popup_Common2::OnShow() {
    UIPopup::OnShow();
}

}  // namespace JQ
