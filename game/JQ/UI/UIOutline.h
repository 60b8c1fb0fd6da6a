#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Shadow.h"

namespace JQ {

// An outline of any smoothness: _smoothness coloured copies of the mesh around a circle of the
// effect distance, drawn under the unchanged mesh.
class UIOutline : public engine::Shadow {
public:
    static constexpr int CAPACITY_MULTIPLIER = 5;
    static constexpr int ALPHA_DIVIDER = 255;
    static constexpr double DEGREES_AROUND = 360.0;

    int32_t _smoothness = 4;

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;
};

}  // namespace JQ
