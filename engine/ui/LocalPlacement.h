#pragma once
#include <cstring>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

// A Transform's local values, to tell later whether any of them changed. Compared bit for bit:
// equal bits give equal world values, whatever the floats hold.
struct LocalPlacement {
    Vector3 position;
    float rotation = 0;
    Vector3 scale;

    static LocalPlacement Of(const Transform& t) { return {t.localPosition, t.localRotationZ, t.localScale}; }
    bool Same(const LocalPlacement& o) const { return std::memcmp(this, &o, sizeof(LocalPlacement)) == 0; }
};
static_assert(sizeof(LocalPlacement) == 7 * sizeof(float), "compared as bytes");

}  // namespace engine
