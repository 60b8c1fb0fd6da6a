#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace JQ {

// Mirrors a graphic about the centre of its rectangle, horizontally and/or vertically.
class UIFlip : public engine::BaseMeshEffect {
public:
    bool m_Horizontal = false;
    bool m_Veritical = false;

    bool horizontal() const { return m_Horizontal; }
    void horizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Veritical; }
    void vertical(bool value) { m_Veritical = value; }

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;

private:
    std::vector<engine::UIVertex> vertexCache;
};

}  // namespace JQ
