/*
 * Draws the two tabs from the save and the spec tables. Showing the popup opens the first tab, and
 * each switch redraws the chosen one from current data. Daily rows are pooled copies of a
 * template, filled again on every refresh, while the main chain sits in a list view that asks for
 * its rows by index. A claim changes the save first and redraws afterwards. A missing manager or
 * table is treated as an empty list.
 */
#include "UI/Popup_DailyTask.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/MakeMoney.h"
#include "JQ/SpecData/SpecData.h"
#include "JQ/UI/UISelectGroup.h"
#include "UI/DailyTaskModel.h"
#include "UI/MainTaskClaim.h"
#include "UI/MainTaskItem.h"
#include "UI/MainTaskModel.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

// Null without a data manager, so callers have to test the result.
const SpecData* Spec() {
    Manager_Data* data = Managers::Get<Manager_Data>();
    return data ? data->Data() : nullptr;
}

// Returns a reference into the spec or to a static empty list, so callers can loop without a null
// test. The fallback is static because a reference to a local would dangle.
const std::vector<DailyTaskMessage>& DailyTasks() {
    static const std::vector<DailyTaskMessage> none;
    const SpecData* spec = Spec();
    return spec && spec->DailyTask ? spec->DailyTask->TaskMessages : none;
}

// Entry i belongs to chest i of dailyTaskPointItems; an empty list hides every chest.
const std::vector<int>& Thresholds() {
    static const std::vector<int> none;
    const SpecData* spec = Spec();
    return spec && spec->DailyTask ? spec->DailyTask->Points : none;
}

}  // namespace

void Popup_DailyTask::Awake() {
    if (UISelectGroup* group = selectGroup.Get()) {
        engine::Ref<Popup_DailyTask> self(this);
        // Set before the group's Init, so a click raised while it initialises already arrives
        // here.
        group->OnClick = [self](int index) {
            if (Popup_DailyTask* p = self.Get()) p->OnClick_Tab(index);
        };
        group->Init();
    }
}

void Popup_DailyTask::Start() {
    InitMainList();
}

// Called from Start and again on each switch to the main tab, since either may come first. The
// flag turns later calls into no-ops, and it stays unset while the list itself is missing.
void Popup_DailyTask::InitMainList() {
    engine::ListView* list = mMainTaskList.Get();
    if (!list || _mainListReady) return;
    _mainListReady = true;
    engine::Ref<Popup_DailyTask> self(this);
    // The binder has to be in place before SetItemCount, which may ask for rows at once.
    list->onBindRow = [self](engine::SceneObject* row, int index) {
        if (Popup_DailyTask* p = self.Get()) p->OnGetItemByIndex(row, index);
    };
    const SpecData* spec = Spec();
    list->SetItemCount(MainTaskModel::ListRows(spec ? static_cast<int>(spec->MainTaskMessages.size()) : 0));
}

void Popup_DailyTask::OnShow() {
    UIPopup::OnShow();
    // Without a group no click handler was set in Awake, so the first tab is opened directly.
    if (UISelectGroup* group = selectGroup.Get())
        group->SwitchToUnlockTab(0);
    else
        OnClick_Tab(0);
}

void Popup_DailyTask::OnClick_Tab(int index) {
    _index = index;
    // Any index other than 0 shows the main chain.
    const bool daily = index == 0;
    if (engine::SceneObject* o = dailyTaskObj.Get()) o->SetActive(daily);
    if (engine::SceneObject* o = mainTaskObj.Get()) o->SetActive(!daily);
    if (daily) {
        RefreshPoints();
        RefreshDailyTaskItems();
        // Comes after the refresh because it reads which rows are active and what state they are
        // in.
        JumpItem();
        return;
    }
    InitMainList();
    engine::ListView* list = mMainTaskList.Get();
    if (!list) return;
    list->RefreshAll();
    Manager_Save* save = Managers::Get<Manager_Save>();
    // With 10 rows and a MainTaskIndex of 10, the clamp scrolls to row 9. The count test is
    // required: with no rows the upper bound would be -1, below the lower bound, which std::clamp
    // does not allow.
    if (save && list->ItemCount() > 0)
        list->ScrollToIndex(std::clamp(save->Save.MainTaskIndex, 0, list->ItemCount() - 1));
}

void Popup_DailyTask::RefreshPoints() {
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (engine::Text* t = currentPointTxt.Get())
        t->SetText(std::to_string(save ? save->Save.DailyTaskPoint : 0));
    const std::vector<int>& points = Thresholds();
    if (dailyTaskPointItems.size() < points.size())
        engine::Log::Warning("[Popup_DailyTask] " + std::to_string(points.size()) + " point thresholds but " +
                             std::to_string(dailyTaskPointItems.size()) + " chests; the rest are not shown");
    engine::Ref<Popup_DailyTask> self(this);
    int prepoint = 0;
    for (size_t i = 0; i < dailyTaskPointItems.size(); ++i) {
        DailyTaskPointItem* chest = dailyTaskPointItems[i].Get();
        if (!chest) continue;
        chest->GetSceneObject()->SetActive(i < points.size());
        if (i >= points.size()) continue;
        // Each chest gets the span from the previous threshold to its own: thresholds 20, 50, 100
        // give 0-20, 20-50 and 50-100. An empty chest slot is skipped before prepoint moves on, so
        // without the middle chest the last one spans 20-100.
        chest->Init(static_cast<int>(i), prepoint, points[i], [self](int index) {
            if (Popup_DailyTask* p = self.Get()) p->OnClick_PointClaim(index);
        });
        prepoint = points[i];
    }
}

int Popup_DailyTask::CanClaimTask(const DailyTaskMessage& task) {
    Manager_Save* save = Managers::Get<Manager_Save>();
    return static_cast<int>(
        DailyTaskModel::State(task, save ? save->GetDailyTaskSaveData(task.Id) : nullptr));
}

void Popup_DailyTask::RefreshDailyTaskItems() {
    // All rows are hidden first so that surplus ones stay hidden: a pool of 6 rows with 4 tasks
    // leaves 2 out of sight.
    for (auto& row : dailyTaskItems)
        if (row) row->GetSceneObject()->SetActive(false);
    Manager_Save* save = Managers::Get<Manager_Save>();
    // The order depends on each task's saved record, so it is worked out anew on every refresh; a
    // task without a record is passed as null.
    const std::vector<DailyTaskMessage> ordered =
        DailyTaskModel::Ordered(DailyTasks(), [save](const DailyTaskMessage& t) -> const DailyTaskSaveData* {
            return save ? save->GetDailyTaskSaveData(t.Id) : nullptr;
        });
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::SceneObject* parent = scroll && scroll->content ? scroll->content->GetSceneObject()
                                                            : (scroll ? scroll->GetSceneObject() : nullptr);
    engine::Ref<Popup_DailyTask> self(this);
    for (size_t k = 0; k < ordered.size(); ++k) {
        // A copy is made when the pool is too short or the row in this slot is gone. The new row
        // goes into the same slot, so slot k keeps showing the k-th task of the order.
        if (k >= dailyTaskItems.size() || !dailyTaskItems[k]) {
            engine::SceneObject* copy = GetSceneObject()->GetRuntime()->Instantiate(dailyTaskItem, parent);
            auto* row = copy ? copy->GetComponent<DailyTaskItem>() : nullptr;
            if (!row) {
                engine::Log::Error("[Popup_DailyTask] the task row template has no DailyTaskItem");
                return;
            }
            if (k < dailyTaskItems.size())
                dailyTaskItems[k] = row;
            else
                dailyTaskItems.emplace_back(row);
        }
        DailyTaskItem* row = dailyTaskItems[k].Get();
        row->Init(ordered[k], [self](const DailyTaskMessage& m) {
            if (Popup_DailyTask* p = self.Get()) p->OnClick_DailyTask(m);
        });
        row->GetSceneObject()->SetActive(true);
    }
}

// Scrolls to the first active row, in pool order, whose IsClaimed is true; with no such row the
// view stays where it is.
void Popup_DailyTask::JumpItem() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !scroll->content) return;
    DailyTaskItem* first = nullptr;
    for (auto& row : dailyTaskItems)
        if (row && row->GetSceneObject()->ActiveSelf() && row->IsClaimed()) {
            first = row.Get();
            break;
        }
    if (!first) return;
    engine::Ref<engine::RectTransform> rowRect(
        first->GetSceneObject()->GetComponent<engine::RectTransform>());
    engine::Ref<engine::RectTransform> content(scroll->content.Get());
    engine::Ref<engine::ScrollRect> view(scroll);
    // The measurements are passed as functions over Refs, so each reads the layout when it is
    // asked, and an object destroyed meanwhile yields 0.
    Expansion::Move(
        scroll,
        [rowRect] {
            engine::RectTransform* r = rowRect.Get();
            // For a row at y -300 with height 100 this gives -250, its top edge if the pivot is at
            // mid-height.
            return r ? r->AnchoredPosition().y + r->GetRect().height / 2 : 0.0f;
        },
        [content] { return content ? content->GetRect().height : 0.0f; },
        [view] { return view ? view->ViewBounds().height : 0.0f; }, false, scroll->ViewBounds().height / 2,
        2000);
}

void Popup_DailyTask::OnClick_DailyTask(const DailyTaskMessage& message) {
    if (Manager_Save* save = Managers::Get<Manager_Save>()) save->DailyTaskCompleted(message);
    // Both parts are redrawn, as completing a task may change the points as well as the order of
    // the rows.
    RefreshPoints();
    RefreshDailyTaskItems();
}

void Popup_DailyTask::OnClick_PointClaim(int index) {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    if (!save) return;
    Save& record = save->Save;
    const std::vector<int>& points = Thresholds();
    // The code below relies on this test, as it uses the index on the claimed flags without
    // another check.
    if (!DailyTaskModel::CanClaimChest(points, record.DailyTaskPointClaimed, record.DailyTaskPoint, index))
        return;
    // The saved flags can be fewer than the thresholds. Claiming chest 1 of 3 with an empty list
    // first grows it to three false entries, then sets the middle one; flags already there keep
    // their values.
    if (record.DailyTaskPointClaimed.size() < points.size())
        record.DailyTaskPointClaimed.resize(points.size(), false);
    // Recorded before the gold is handed over, so another tap during the reward finds the chest
    // claimed.
    record.DailyTaskPointClaimed[static_cast<size_t>(index)] = true;
    if (Manager_Signal* bus = ui->SignalMgr.Get()) bus->Fire(Signal_DailyTaskRefresh());

    const MakeMoney* money =
        ui->DataMg ? ui->DataMg->GetMakeMoney(record.LastChapterIndex, record.LastLevelIndex) : nullptr;
    const RewardData gold{CurrencyType::Gold, DailyTaskModel::ChestGold(money, index)};
    ui->ClaimRward({gold}, false);

    // The gold flies from the tapped chest, or from the popup's own position if that slot is
    // empty.
    engine::Vector3 from = GetSceneObject()->GetTransform().Position();
    if (static_cast<size_t>(index) < dailyTaskPointItems.size() &&
        dailyTaskPointItems[static_cast<size_t>(index)])
        from = dailyTaskPointItems[static_cast<size_t>(index)]->GetSceneObject()->GetTransform().Position();
    engine::SceneObject* bar = SpawnedCurrencies().empty() ? nullptr : SpawnedCurrencies()[0].Get();
    engine::Ref<Popup_DailyTask> self(this);
    // The chests are redrawn only when ShowReward runs this callback, not at the tap itself.
    MainTaskClaim::ShowReward(*ui, gold, from, bar, [self] {
        if (Popup_DailyTask* again = self.Get()) again->RefreshPoints();
    });
}

engine::SceneObject* Popup_DailyTask::OnGetItemByIndex(engine::SceneObject* row, int index) {
    const SpecData* spec = Spec();
    // The list's row count comes from ListRows, so the index is checked against the task table
    // itself before use.
    if (!row || !spec || index < 0 || static_cast<size_t>(index) >= spec->MainTaskMessages.size())
        return nullptr;
    MainTaskItem* item = row->GetComponent<MainTaskItem>();
    if (!item) return nullptr;
    engine::SceneObject* gold = SpawnedCurrencies().empty() ? nullptr : SpawnedCurrencies()[0].Get();
    item->Init(index, spec->MainTaskMessages[static_cast<size_t>(index)], gold);
    return row;
}

}  // namespace JQ
