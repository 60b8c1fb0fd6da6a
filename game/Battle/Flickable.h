#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// Something the cursor could flick; the cursor shows its flick-ready look over it.
class Flickable : public engine::Component {
public:
    void Flick() {}
};

}  // namespace JQ
