/*
 * Stores the progress and sizes the rectangle to length times it: length 200 at 0.25 gives 50.
 */
#include "JQ/UI/UISlider.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "engine/ui/RectTransform.h"

namespace JQ {

void UISlider::Set(float progress) {
    _progress = progress;
    if (auto* r = rect.Get()) Expansion::SetSizeDeltaWidth(r, length * progress);
}

}  // namespace JQ
