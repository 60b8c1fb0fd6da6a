#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// A beacon brazier: the battle cursor held inside it catches fire.
class FireStarter : public engine::Component {};

}  // namespace JQ
