#pragma once
#include "engine/scene/Runtime.h"

namespace Content {

// The start-up scene's loading screen, as the scene editor would hold it.
engine::SceneObject* BuildLoadingScreen(engine::Runtime& runtime);

}  // namespace Content
