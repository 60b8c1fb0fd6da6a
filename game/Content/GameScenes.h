#pragma once
#include <string>

#include "engine/scene/Runtime.h"

namespace Content {

// Names of the game's scenes.
inline const std::string LaunchScene = "Launch";
inline const std::string MainScene = "Main";
inline const std::string GameScene = "Game";

// Registers every scene builder with the runtime.
void RegisterGameScenes(engine::Runtime& runtime);

// The start-up scene's root object: the composition root and the scene-wired managers.
engine::SceneObject* BuildRoot(engine::Runtime& runtime);

}  // namespace Content
