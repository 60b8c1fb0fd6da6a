#pragma once

namespace engine {

class DrawList;
class Runtime;

// Collects what a world shows into a draw list: the world drawables seen through the main camera,
// then the canvas layers over them.
class SceneRenderer {
public:
    static void Build(Runtime& runtime, DrawList& list);
};

}  // namespace engine
