#pragma once
#include "engine/scene/Runtime.h"

namespace Content {

// The home scene "Main", as the scene editor would hold it: the buildings of every feature
// around the castle, the play button, the main-task button and the currency bar.
engine::SceneObject* BuildHomeScreen(engine::Runtime& runtime);

}  // namespace Content
