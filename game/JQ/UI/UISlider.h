#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace JQ {

// A progress bar drawn as the width of one rectangle.
class UISlider : public engine::Component {
public:
    float length = 0;
    engine::Ref<engine::RectTransform> rect;

    // Not clamped: a value past 1 draws past the full width.
    void Set(float progress);
    float Progress() const { return _progress; }

private:
    float _progress = 0;
};

}  // namespace JQ
