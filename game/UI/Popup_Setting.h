#pragma once
#include "JQ/UI/UIPopup.h"

namespace JQ {

class UIItem;

// The music and sound switches and the way to the language list.
class Popup_Setting : public UIPopup {
public:
    // ---- set on the scene; each uses its button 0 (the switch), scene object 0 (the "on" look)
    // and scene object 1 (the "off" look)
    engine::Ref<UIItem> musicItem;
    engine::Ref<UIItem> soundItem;

    void OnShow() override;
    void SetMusic();
    void SetSound();
    void OnClick_Language();

private:
    void OnClick_Music();
    void OnClick_Sound();
};

}  // namespace JQ
