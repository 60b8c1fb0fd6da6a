#pragma once
#include "engine/task/Task.h"

namespace JQ {

// One tutorial step object, made by name through TutorialKitCreator.
class ITutorialKit {
public:
    virtual ~ITutorialKit() = default;
    virtual bool IsLock() = 0;
    virtual engine::Task<void> Run() = 0;
};

}  // namespace JQ
