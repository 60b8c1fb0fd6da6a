/*
 * Mirrors mesh vertices by reflecting each position about the rectangle's centre on the enabled
 * axes.
 */
#include "JQ/UI/UIFlip.h"

#include "engine/ui/RectTransform.h"

namespace JQ {

void UIFlip::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    if (!IsActiveAndEnabled()) return;
    auto* rt = engine::GetRectTransform(GetSceneObject());
    const engine::Rect r = rt ? rt->GetRect() : engine::Rect{};
    const engine::Vector2 pivot{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    vertexCache.assign(vertices.begin(), vertices.end());
    for (auto& v : vertexCache) {
        // With a rectangle from x = 10 and 100 wide, the centre is 60, so a vertex at 10 moves to
        // 110.
        if (m_Horizontal) v.position.x = 2 * pivot.x - v.position.x;
        if (m_Veritical) v.position.y = 2 * pivot.y - v.position.y;
        v.position.z = 0;
    }
    vertices.assign(vertexCache.begin(), vertexCache.end());
    vertexCache.clear();
}

}  // namespace JQ
