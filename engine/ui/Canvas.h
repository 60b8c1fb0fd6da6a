#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/LayerRaycast.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LocalPlacement.h"

namespace engine {

class CanvasScaler;
class Runtime;
class RectTransform;

// The root of a UI tree, drawn over the world in screen pixels. A canvas inside another one
// draws with its parent unless it overrides the sorting; then it is drawn and hit-tested as a
// separate layer at its own sorting order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Pixels per design unit of its root canvas.
    float ScaleFactor() const;
    // Whether it is drawn as a layer of its own: a root canvas or one overriding the sorting.
    bool IsLayer() const { return IsRootCanvas() || overrideSorting; }
    int EffectiveSortingOrder() const;

    // Layers of a world in drawing order (bottom first): sorting order, then creation order.
    static std::vector<Canvas*> LayersInDrawOrder(Runtime& runtime);
    // Places root canvases on the screen, rebuilds layouts and refreshes every rectangle.
    static void UpdateAll(Runtime& runtime);
    // Only the placement and rectangle refresh, no layout.
    static void RefreshAll(Runtime& runtime);
    static void Reset();

    // The flat walk of this layer for the hit tests.
    UiWalkCache& WalkCache() { return _walk; }
    // The last hit test of this layer.
    LayerRaycastMemo& RaycastMemo() { return _raycastMemo; }

private:
    // What the last placement on the screen read and left, so the next one can tell that it would
    // change nothing.
    struct ScreenPlacementMemo {
        bool valid = false;
        uint64_t tree = 0, shape = 0;
        int width = 0, height = 0;
        CanvasScaler* scaler = nullptr;
        RectTransform* rect = nullptr;
        bool scalerOn = false;
        int scaleMode = 0;
        Vector2 reference;
        float match = 0, factor = 0;
        std::vector<LocalPlacement> above;  // parent first
        LocalPlacement own;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    };
    void PlaceOnScreen();
    bool StillOnScreen() const;
    void RememberScreenPlacement(CanvasScaler* scaler, RectTransform* rect, int width, int height);
    // Refreshes the rectangles of the tree unless none of them and nothing in the tree changed
    // since the last refresh.
    void RefreshIfStale();
    void RebuildLayout();
    const Canvas* CachedRoot() const;

    float _scale = 1;
    uint64_t _serial = 0;
    static constexpr uint64_t kNever = ~uint64_t{0};
    // The enabled canvas at the top of its chain, for the tree version it was found in.
    mutable const Canvas* _root = nullptr;
    mutable uint64_t _rootTree = kNever;
    uint64_t _freshShape = kNever, _freshTree = kNever;
    std::vector<LayoutRebuilder::Node> _layout;
    uint64_t _layoutTree = kNever;
    UiWalkCache _walk;
    LayerRaycastMemo _raycastMemo;
    ScreenPlacementMemo _onScreen;
};

class SceneObject;
// A root canvas as the game uses them: scaled from the 1334x750 design size, touchable.
SceneObject* CreateCanvasObject(std::string name, int sortingOrder = 0, SceneObject* parent = nullptr);

}  // namespace engine
