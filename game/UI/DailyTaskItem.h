#pragma once
#include <functional>
#include <vector>

#include "JQ/SpecData/DailyTaskMessage.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace JQ {

// One daily task: its text, the points it pays, its progress and its claim.
class DailyTaskItem : public engine::Component {
public:
    // ---- set on the scene
    std::vector<engine::Sprite> bg_Sprites;  // 0 in progress, 1 reached or claimed
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> taskName, exp, progress;
    engine::Ref<engine::Image> silder;
    engine::Ref<engine::SceneObject> lockObj, claimObj, claimedObk;
    engine::Ref<engine::Button> lockBtn, claimBtn;

    std::function<void(const DailyTaskMessage&)> _action;
    DailyTaskMessage _taskMessage;

    void Awake() override;
    void Init(const DailyTaskMessage& message, std::function<void(const DailyTaskMessage&)> action);
    // True while the task is reached and not yet claimed.
    bool IsClaimed() const;
    void OnClick_Lock();
    void OnClick_Claim();
};

}  // namespace JQ
