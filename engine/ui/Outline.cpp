#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(std::vector<UIVertex>& vertices) {
    Vector2 d = effectDistance;
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    // Each pass shadows the originals left at the end by the previous one.
    size_t start = 0;
    for (const Vector2& o : offsets) {
        size_t end = vertices.size();
        ApplyShadow(vertices, start, end, o);
        start = end;
    }
}

}  // namespace engine
