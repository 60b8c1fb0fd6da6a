#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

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

private:
    void PlaceOnScreen();
    float _scale = 1;
    uint64_t _serial = 0;
};

class SceneObject;
// A root canvas as the game uses them: scaled from the 1334x750 design size, touchable.
SceneObject* CreateCanvasObject(std::string name, int sortingOrder = 0, SceneObject* parent = nullptr);

}  // namespace engine
