#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace JQ {

// One level cell of the level map.
class LevelItem : public engine::Component {
public:
    // ---- set on the scene
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::RectTransform> here;  // marks the level last entered
    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::SceneObject> completedObj;
    std::vector<engine::Ref<engine::SceneObject>> stars;

    int _chapter = 0;
    int _level = 0;

    void Awake() override;
    void Init(int chapter, int level);
    void OnClick();
};

}  // namespace JQ
