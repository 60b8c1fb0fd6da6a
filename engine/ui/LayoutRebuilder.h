#pragma once

namespace engine {

class RectTransform;

// Lays out a UI subtree: fitters size themselves and groups place their children, the
// horizontal axis everywhere first, then the vertical one. The canvases are laid out every frame;
// call this to read the result at once after a change.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildTree(RectTransform* root);
};

}  // namespace engine
