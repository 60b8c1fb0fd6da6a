#pragma once
#include "JQ/UI/SwitchT.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace JQ {

// Which properties of one image a tab's look changes, with both values of each.
struct SwitchImage {
    engine::Ref<engine::Image> Image;
    bool NeedShowOrHide = false;
    bool NeedImageSprite = false;
    SwitchT<const engine::Sprite*> ImageSprite;
    bool NeedImageColor = false;
    SwitchT<engine::Color> ImageColor;
    bool NeedImageSize = false;
    SwitchT<engine::Vector2> ImageSize;
    bool NeedImagePosition = false;
    SwitchT<engine::Vector2> ImagePosition;

    void RestButton() {
        NeedShowOrHide = NeedImageSprite = NeedImageColor = NeedImageSize = NeedImagePosition = false;
    }
};

}  // namespace JQ
