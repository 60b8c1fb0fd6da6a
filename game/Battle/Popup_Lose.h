#pragma once
#include "JQ/UI/UIPopup.h"

namespace engine {
class Button;
class SkeletonAnimation;
}  // namespace engine

namespace JQ {

// The lost battle: revive for an advert, retry, or go home.
class Popup_Lose : public UIPopup {
public:
    engine::Ref<engine::SkeletonAnimation> titleSkeleton;
    engine::Ref<engine::Button> receiveBtn;
    engine::Ref<engine::Button> againBtn;
    engine::Ref<engine::Button> homeBtn;
    bool isClick = false;

    void Awake() override;
    void OnShow() override;
    void OnClick_Receive();
    void OnClick_Again();
    void OnClick_Home();
};

}  // namespace JQ
