#pragma once
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace engine {
class Button;
class SkeletonAnimation;
}  // namespace engine

namespace JQ {

class RewardItem;

// The won level: stars, the reward rows, an advert that doubles them, and the way back to the
// level list.
class Popup_Win : public UIPopup {
public:
    engine::Ref<engine::SkeletonAnimation> titleSkeleton;
    // The reward row template and the parent its copies go under.
    engine::Template rewardItem;
    engine::Ref<engine::SceneObject> rewardItemParent;
    std::vector<engine::Ref<engine::SceneObject>> starObjs;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    std::vector<engine::Ref<RewardItem>> rewardItems;
    bool isClick = false;

    void Awake() override;
    void OnShow() override;
    void Init();
    void PlayItem();
    void OnClick_Ad();
    void OnClick_Home();
    void Next();

private:
    static engine::Task<void> PlayItemLater(engine::Ref<Popup_Win> self);
    bool _doubled = false;
};

}  // namespace JQ
