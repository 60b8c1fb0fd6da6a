#pragma once
#include <cstdint>
#include <vector>

#include "JQ/SpecData/MainTaskMessage.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace JQ {

// One task of the main chain in the task list: claimed, current (with its claim) or to come.
class MainTaskItem : public engine::Component {
public:
    // ---- set on the scene
    std::vector<engine::Sprite> bg_Sprites;  // 0 normal, 1 reached or claimed
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> taskName, amount;
    engine::Ref<engine::Image> silder;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::SceneObject> lockObj, claimObj, claimedObk;
    engine::Ref<engine::Button> lockBtn, claimBtn;

    MainTaskMessage _taskMessage;
    int32_t _index = 0;
    engine::Ref<engine::SceneObject> goldTra;  // where the claimed gold flies

    void Awake() override;
    void Init(int index, const MainTaskMessage& message, engine::SceneObject* goldTarget);
    bool IsClaimed() const;
    void OnClick_Lock();
    void OnClick_Claim();
};

}  // namespace JQ
