#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a copy of the graphic's mesh under it, moved by the effect distance, in the effect colour.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    void ModifyMesh(std::vector<UIVertex>& vertices) override;

protected:
    // Turns vertices [start, end) into shadows and appends the originals after them.
    void ApplyShadow(std::vector<UIVertex>& vertices, size_t start, size_t end, Vector2 offset) const;
};

}  // namespace engine
