/*
 * Builds a drop shadow by doubling the vertices, with the shadows in the originals' places so that
 * they come first.
 */
#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::ApplyShadow(std::vector<UIVertex>& v, size_t start, size_t end, Vector2 offset) const {
    v.reserve(v.size() + (end - start));
    for (size_t i = start; i < end; ++i) {
        // The original is appended before its slot is overwritten; end was fixed beforehand, so
        // appended vertices are not shadowed again.
        v.push_back(v[i]);
        UIVertex& s = v[i];
        s.position.x += offset.x;
        s.position.y += offset.y;
        float a = useGraphicAlpha ? effectColor.a * s.color.a : effectColor.a;
        s.color = {effectColor.r, effectColor.g, effectColor.b, a};
    }
}

void Shadow::ModifyMesh(std::vector<UIVertex>& vertices) {
    ApplyShadow(vertices, 0, vertices.size(), effectDistance);
}

}  // namespace engine
