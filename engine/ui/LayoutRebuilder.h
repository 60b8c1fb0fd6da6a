#pragma once
#include <vector>

namespace engine {

class ContentSizeFitter;
class LayoutGroup;
class RectTransform;
class SceneObject;

// Lays out a UI subtree: fitters size themselves and groups place their children, the
// horizontal axis everywhere first, then the vertical one. The canvases are laid out every frame;
// call this to read the result at once after a change.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildTree(RectTransform* root);

    // The objects of a subtree that take part in its layout, in the order RebuildTree visits
    // them; valid while Runtime::TreeVersion stays the same.
    struct Node {
        SceneObject* object;
        RectTransform* rect;
        ContentSizeFitter* fitter;
        LayoutGroup* group;
    };
    static void CollectNodes(RectTransform* root, std::vector<Node>& out);
    // What RebuildTree does, for the collected objects only.
    static void RebuildNodes(const std::vector<Node>& nodes);
};

}  // namespace engine
