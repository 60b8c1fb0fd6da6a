#pragma once
#include "JQ/UI/UIPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

class UIItem;

// The paused battle: the level number, the music and sound switches, retry and home.
class Popup_Pause : public UIPopup {
public:
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<UIItem> musicItem;
    engine::Ref<UIItem> soundItem;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Button> againBtn;

    void Awake() override;
    void OnShow() override;
    void SetMusic();
    void SetSound();
    void OnClick_Home();
    void OnClick_Again();
};

}  // namespace JQ
