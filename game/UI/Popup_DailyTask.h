#pragma once
#include <cstdint>
#include <vector>

#include "JQ/SpecData/DailyTaskMessage.h"
#include "JQ/UI/UIPopup.h"
#include "UI/DailyTaskItem.h"
#include "UI/DailyTaskPointItem.h"

namespace engine {
class ListView;
class ScrollRect;
class Text;
}  // namespace engine

namespace JQ {

class UISelectGroup;

// The task board: the day's tasks with their point chests on one tab, the main task chain on
// the other.
class Popup_DailyTask : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<UISelectGroup> selectGroup;  // 0 daily, 1 main
    engine::Ref<engine::SceneObject> dailyTaskObj, mainTaskObj;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Template dailyTaskItem;  // copies go under the scroll view's content
    engine::Ref<engine::Text> currentPointTxt;
    std::vector<engine::Ref<DailyTaskPointItem>> dailyTaskPointItems;
    engine::Ref<engine::ListView> mMainTaskList;  // its row template is "MainTaskItem"

    std::vector<engine::Ref<DailyTaskItem>> dailyTaskItems;
    int32_t _index = 0;

    void Awake() override;
    void Start() override;
    void OnShow() override;

    void OnClick_Tab(int index);
    void RefreshPoints();
    void RefreshDailyTaskItems();
    void JumpItem();
    static int CanClaimTask(const DailyTaskMessage& task);
    void OnClick_DailyTask(const DailyTaskMessage& message);
    void OnClick_PointClaim(int index);
    // Fills a row of the main list; null for an index the chain does not have.
    engine::SceneObject* OnGetItemByIndex(engine::SceneObject* row, int index);

private:
    void InitMainList();
    bool _mainListReady = false;
};

}  // namespace JQ
