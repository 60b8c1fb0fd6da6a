#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace JQ {

class Manager_UI;

// The start-up scene's loading screen: fills its bar over a fixed time, waits until the UI hub
// no longer reports loading, then loads the home scene.
class UILoading : public engine::Component {
public:
    // Set on the scene.
    engine::Ref<engine::SceneObject> shu;  // scaled to the screen's aspect; may be absent
    engine::Ref<engine::Image> _loadingImage;
    engine::Ref<engine::Text> _loadingTxt;
    float loadingDuration = 3;
    std::string targetSceneName = "Main";
    engine::Ref<Manager_UI> manager_UI;

    float currentProgress = 0;
    bool isLoading = false;

    void Awake() override;
    void Start() override;

    void StartLoading();
    void LoadTargetScene();
    void ApplyAspectRatioScaling();

    // The label of a progress value: its whole percent, e.g. "37%".
    static std::string PercentText(float progress);

private:
    static engine::Task<void> LoadTargetSceneAsync(engine::Ref<UILoading> self);
};

}  // namespace JQ
