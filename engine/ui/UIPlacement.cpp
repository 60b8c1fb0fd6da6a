/*
 * Turns a Placement value into RectTransform settings and builds placed objects and images on top
 * of that one step, so each helper here ends up in Place.
 */
#include "engine/ui/UIPlacement.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Place(SceneObject* object, const Placement& placement) {
    RectTransform* rect = GetRectTransform(object);
    if (!rect) throw std::logic_error("Place needs an object with a RectTransform");
    rect->SetAnchors(placement.anchorMin, placement.anchorMax);
    rect->SetPivot(placement.pivot);
    // The size adds to the span between the anchors: Fill(10, 0, 30, 0) gives -40 across, so a
    // parent 200 wide leaves 160.
    rect->SetSizeDelta(placement.size);
    rect->SetAnchoredPosition(placement.position);
    return rect;
}

RectTransform* Stretch(SceneObject* object) {
    return Place(object, Placement::Fill());
}

SceneObject* CreateUIObject(std::string name, SceneObject* parent, const Placement& placement) {
    SceneObject* object = CreateUIObject(std::move(name), parent);
    Place(object, placement);
    return object;
}

Image* CreateImage(std::string name, SceneObject* parent, const Placement& placement, Color color) {
    auto* image = CreateUIObject(std::move(name), parent, placement)->AddComponent<Image>();
    image->color = color;
    return image;
}

}  // namespace engine
