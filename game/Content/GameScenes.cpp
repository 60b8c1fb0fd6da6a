#include "Content/GameScenes.h"

#include "JQ/Managers/JQ_Inspector.h"

namespace Content {

engine::SceneObject* BuildRoot(engine::Runtime& runtime) {
    engine::Template root{"JQ_Inspector", [](engine::SceneObject& obj) { obj.AddComponent<JQ::JQ_Inspector>(); }};
    engine::SceneObject* obj = runtime.Instantiate(root);
    obj->name = "JQ_Inspector";
    return obj;
}

void RegisterGameScenes(engine::Runtime& runtime) {
    runtime.RegisterScene(LaunchScene, [](engine::Runtime& rt) { BuildRoot(rt); });
    runtime.RegisterScene(MainScene, [](engine::Runtime&) {});
    runtime.RegisterScene(GameScene, [](engine::Runtime&) {});
}

}  // namespace Content
