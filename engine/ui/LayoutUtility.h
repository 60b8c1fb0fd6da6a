#pragma once

namespace engine {

class RectTransform;

// The sizes an element asks of a layout: from its LayoutElement, else its layout group, else its
// graphics (text and sprite sizes). axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    // Whether a layout group above should leave this element alone.
    static bool IgnoresLayout(RectTransform* rect);
};

}  // namespace engine
