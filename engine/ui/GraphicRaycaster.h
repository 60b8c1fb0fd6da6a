#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Makes the graphics of its canvas answer the pointer. A canvas without an enabled one is seen
// but cannot be touched.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;
};

}  // namespace engine
