#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Runtime;

// Where a world drawable is seen from.
struct CameraView {
    Vector3 position;
    float orthographicSize = 5;
    Vector3 ToScreen(Vector3 world) const;
    float PixelsPerUnit() const;
};

// A drawable of the world (not of a canvas): drawn under the UI by sorting layer, then sorting
// order, then creation order.
class RendererComponent : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    void Awake() override;
    virtual void Emit(DrawList& list, const CameraView& camera) = 0;

    static std::vector<RendererComponent*> InDrawOrder(Runtime& runtime);
    // Layer names bottom first; a name not listed sorts as the first.
    static void SetSortingLayers(std::vector<std::string> names);
    static int SortingLayerIndex(const std::string& name);
    static void Reset();

private:
    uint64_t _serial = 0;
};

}  // namespace engine
