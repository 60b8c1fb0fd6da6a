#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

// Four shadows at the diagonal offsets: an outline of the effect distance's thickness.
class Outline : public Shadow {
public:
    void ModifyMesh(std::vector<UIVertex>& vertices) override;
};

}  // namespace engine
