#pragma once
#include <string>
#include <vector>

#include "JQ/Constants/Signals.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace JQ {

struct MainTaskMessage;

// The current main task on the home screen: its text and icon, and a claim straight from the
// button once it is done.
class MainTaskButton : public engine::Component {
public:
    // ---- set on the scene
    engine::Ref<engine::SceneObject> goldTra;  // where the claimed gold flies
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _taskName;
    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<engine::SceneObject>> lockObjs;       // shown while unfinished
    std::vector<engine::Ref<engine::SceneObject>> completedObjs;  // shown once finished

    void Awake() override;
    void OnDestroy() override;

    void Init();
    static std::string GetIcon(const MainTaskMessage& message);
    void OnClick();
    void OnSignal_MainTaskRefresh(const Signal_MainTaskRefresh& signal);

private:
    int _languageToken = 0;
};

}  // namespace JQ
