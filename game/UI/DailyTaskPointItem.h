#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace JQ {

// One chest of the day's points: how far the points are into its range, and its claim.
class DailyTaskPointItem : public engine::Component {
public:
    // ---- set on the scene
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> pointTxt;
    engine::Ref<engine::SceneObject> claimObj, claimedObj, lightObj, skeletonObj, bgObj;
    engine::Ref<engine::Image> fill;

    std::function<void(int)> _action;
    int32_t _index = 0;

    void Awake() override;
    void Init(int index, int prepoint, int point, std::function<void(int)> action);
    void OnClick();
};

}  // namespace JQ
