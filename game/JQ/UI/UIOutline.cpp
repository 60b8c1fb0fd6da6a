/*
 * Builds an outline by applying the shadow step once per direction around a circle, or an ellipse
 * when the two effect distances differ. A _smoothness of 0 or less leaves the mesh unchanged.
 */
#include "JQ/UI/UIOutline.h"

#include <cmath>
#include <numbers>

namespace JQ {

void UIOutline::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    if (!IsActiveAndEnabled()) return;
    if (_smoothness <= 0) return;
    vertices.reserve(std::max(vertices.capacity(), vertices.size() * CAPACITY_MULTIPLIER));
    size_t start = 0;
    for (int32_t i = 0; i < _smoothness; ++i) {
        // Four steps give 0, 90, 180 and 270 degrees.
        const double radians = DEGREES_AROUND / _smoothness * i * std::numbers::pi / 180.0;
        const engine::Vector2 offset{static_cast<float>(std::cos(radians) * effectDistance.x),
                                     static_cast<float>(std::sin(radians) * effectDistance.y)};
        // The size is taken before ApplyShadow, so the next pass starts at the vertices added by
        // this one.
        const size_t end = vertices.size();
        ApplyShadow(vertices, start, end, offset);
        start = end;
    }
}

}  // namespace JQ
