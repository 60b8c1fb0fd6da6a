#pragma once
#include "JQ/Managers/IManager.h"

namespace JQ {

// Holds no state yet; registered so the UI hub can keep a reference to it.
class Manager_Parameter : public engine::Object, public IManager {};

}  // namespace JQ
