#pragma once
#include <functional>

#include "JQ/Expansion/Expansion_Transform.h"
#include "UI/CommonMessage.h"
#include "UI/PopupSound.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

// The fill of both message dialogs (they share their fields but not a base class).
template <class P>
void BindCommonMessage(P& popup, const CommonMessage& message) {
    auto set = [](const engine::Ref<engine::Text>& t, const std::string& s) {
        if (t) t->SetText(s);
    };
    set(popup.title, message.Tile);
    set(popup.desc, message.Desc);
    set(popup.yesBtnText, message.Yes);
    set(popup.noBtnText, message.No);

    // Each button keeps only this message's action; the callback runs before the hide starts.
    engine::Ref<P> self(&popup);
    auto action = [self](std::function<void()> callback) {
        return [self, callback] {
            PlayButtonSound();
            if (callback) callback();
            if (P* p = self.Get()) p->Hide();
        };
    };
    Expansion::ClearAndAddListener(popup.yesBtn.Get(), action(message.YesCallBack));
    Expansion::ClearAndAddListener(popup.noBtn.Get(), action(message.NoCallBack));
    Expansion::ClearAndAddListener(popup.closeBtn.Get(), action(message.NoCallBack));
}

}  // namespace JQ
