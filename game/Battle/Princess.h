#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// A marker with no behaviour.
class Princess : public engine::Component {};

}  // namespace JQ
