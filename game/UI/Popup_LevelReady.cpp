/*
 * Fills the preview of one level and runs its two exits, the fight and the sweep. Init comes
 * first: it stores the chapter and level that the later clicks read, then reuses or creates rows
 * for the monsters and rewards. The count buttons change one shared sweep count and redraw the
 * panel from it, so the count and its price stay in step. Both exits take the energy through the
 * save manager before they change scene or grant gold, and a refused payment ends in a floating
 * text.
 */
#include "UI/Popup_LevelReady.h"

#include "Content/GameScenes.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/LevelRewardData.h"
#include "UI/LevelPreviewModel.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

void Show(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}

// New rows are parented to the list's content; a list without content takes them itself, and a
// null list gives a null parent.
engine::SceneObject* ContentOf(engine::ScrollRect* list) {
    if (!list) return nullptr;
    if (engine::RectTransform* c = list->content.Get()) return c->GetSceneObject();
    return list->GetSceneObject();
}

// Drops the scroll offset left over from the level shown before.
void ScrollToStart(engine::ScrollRect* list) {
    if (list && list->content) list->content->SetAnchoredPosition({0, 0});
}

}  // namespace

void Popup_LevelReady::Awake() {
    Expansion::RemoveAndAddListener(troopBtn.Get(), this, &Popup_LevelReady::OnClick_Troop);
    Expansion::RemoveAndAddListener(fightBtn.Get(), this, &Popup_LevelReady::OnClick_Fight);
    Expansion::RemoveAndAddListener(sweepBtn.Get(), this, &Popup_LevelReady::OnClick_SweepPanel);
}

// Price of one entry: a fight pays it once, a sweep pays it times the count. It is 0 while the hub
// or its data manager is missing, so callers need no check of their own.
int64_t Popup_LevelReady::EnterGameCost() const {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    return ui && ui->DataMg ? ui->DataMg->GetCommonValue("EnterGameCost") : 0;
}

// Read from the save on each call and not cached, so a redraw after a payment sees the reduced
// balance.
int64_t Popup_LevelReady::Energy() const {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    return ui && ui->SaveMgr ? ui->SaveMgr->GetCurrency(CurrencyType::Energy) : 0;
}

void Popup_LevelReady::FloatText(const char* key) {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (Manager_FloatText* f = ui ? ui->FloatTextMg.Get() : nullptr)
        f->Init(Expansion::TermText(key), {0, 0, 0}, 100);
}

// May run again on the same popup for another level. The row vectors never shrink here; surplus
// rows stay hidden for later use. The level is stored before the manager check, so it is set even
// when the rest is skipped.
void Popup_LevelReady::Init(int chapter, int level) {
    _chapter = chapter;
    _level = level;
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui || !ui->DataMg || !ui->SaveMgr) return;
    const LevelData* data = ui->DataMg->GetLevelData(chapter, level);
    // A missing level row is logged and not fatal: title, stars and rewards are still filled in,
    // and MonsterTypes gets the null pointer.
    if (!data)
        engine::Log::Warning("[Popup_LevelReady] no level data for " + std::to_string(chapter) + "-" +
                             std::to_string(level) + "; no monsters shown");
    if (engine::Text* t = levelTxt.Get()) t->SetText(std::to_string(chapter) + "-" + std::to_string(level));

    const int starCount = ui->SaveMgr->GetLevelSaveData(chapter, level).Star;
    // The two buttons exclude each other: 0, 1 or 2 stars show the fight, 3 stars show the sweep.
    if (fightBtn) Show(fightBtn->GetSceneObject(), starCount != 3);
    if (sweepBtn) Show(sweepBtn->GetSceneObject(), starCount == 3);
    // With 2 stars saved, entries 0 and 1 are on and entry 2 is off.
    for (size_t i = 0; i < stars.size(); ++i) Show(stars[i].Get(), static_cast<int>(i) < starCount);

    // Everything is hidden first, because the loops below show just the rows they fill. After a
    // level with four kinds, one with two leaves rows 2 and 3 hidden.
    for (auto& r : _monsterUIItems)
        if (r) Show(r->GetSceneObject(), false);
    for (auto& r : _rewardItems)
        if (r) Show(r->GetSceneObject(), false);

    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    std::vector<MonsterGroupType> kinds = LevelPreviewModel::MonsterTypes(data);
    for (size_t i = 0; i < kinds.size(); ++i) {
        // A slot needs a new copy when the pool is too short or when its row no longer exists. The
        // second case is refilled in place, so row i keeps matching kind i.
        if (i >= _monsterUIItems.size() || !_monsterUIItems[i]) {
            engine::SceneObject* copy = rt->Instantiate(monsterUIItem, ContentOf(monsterScrollRect.Get()));
            auto* row = copy ? copy->GetComponent<MonsterUIItem>() : nullptr;
            if (!row) {
                engine::Log::Error("[Popup_LevelReady] the monster row template has no MonsterUIItem");
                // Later kinds would use the same template, so the loop stops here; the rewards
                // below are still built.
                break;
            }
            if (i < _monsterUIItems.size())
                _monsterUIItems[i] = row;
            else
                _monsterUIItems.emplace_back(row);
        }
        MonsterUIItem* row = _monsterUIItems[i].Get();
        // Filled while still hidden, then shown, so a reused row does not appear with the previous
        // level's monster.
        row->Init(kinds[i]);
        Show(row->GetSceneObject(), true);
    }

    std::vector<RewardData> lines = LevelPreviewModel::RewardLines(*ui->DataMg, chapter, level, starCount);
    if (!ui->DataMg->GetLevelRewardData(chapter, level))
        engine::Log::Warning("[Popup_LevelReady] no reward rows for " + std::to_string(chapter) + "-" +
                             std::to_string(level));
    for (size_t i = 0; i < lines.size(); ++i) {
        // Same slot rule as for the monsters: append past the end, replace in place where the
        // reference is empty.
        if (i >= _rewardItems.size() || !_rewardItems[i]) {
            engine::SceneObject* copy = rt->Instantiate(rewardItem, ContentOf(rewardScrollRect.Get()));
            auto* row = copy ? copy->GetComponent<RewardItem>() : nullptr;
            if (!row) {
                engine::Log::Error("[Popup_LevelReady] the reward row template has no RewardItem");
                break;
            }
            if (i < _rewardItems.size())
                _rewardItems[i] = row;
            else
                _rewardItems.emplace_back(row);
        }
        RewardItem* row = _rewardItems[i].Get();
        row->Init(lines[i], 0);
        Show(row->GetSceneObject(), true);
    }

    ScrollToStart(monsterScrollRect.Get());
    ScrollToStart(rewardScrollRect.Get());
    // A panel left open would still show the count and price of the previous level. Going through
    // the click handler also plays the button sound.
    OnClose_SweepPanel();
}

void Popup_LevelReady::OnClick_Troop() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Popup* popups = ui ? ui->PopupMg.Get() : nullptr;
    if (!popups) return;
    try {
        // Show may throw; the exception is logged here and does not leave the click handler.
        popups->Show(PopupKey::Popup_SoilderSelect);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Popup_LevelReady] ") + e.what());
    }
}

// The order matters: the squad is checked before paying, so an unready squad costs nothing, and
// the payment comes before HideAll, so a refusal leaves this popup open.
void Popup_LevelReady::OnClick_Fight() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui || !ui->SaveMgr) return;
    Manager_Save& save = *ui->SaveMgr;
    if (!LevelPreviewModel::SquadReady(save.Save.SelectedRoleIds)) {
        FloatText("Window_Text_11");
        OnClick_Troop();
        return;
    }
    if (!save.UseCurrency(CurrencyType::Energy, EnterGameCost())) {
        FloatText("Window_Text_12");
        return;
    }
    Manager_Popup* popups = ui->PopupMg.Get();
    // Must precede the showing of the loading popup below, which would otherwise be hidden with
    // the rest.
    if (popups) popups->HideAll();
    // Written before the load is requested, so the chosen level is already in the save when the
    // new scene starts.
    save.Save.CurrentChapterIndex = _chapter;
    save.Save.CurrentLevelIndex = _level;
    engine::Log::Info("[Popup_LevelReady] fight " + std::to_string(_chapter) + "-" + std::to_string(_level));
    GetSceneObject()->GetRuntime()->LoadScene(Content::GameScene);
    if (popups) {
        try {
            // The scene load is already requested, so a failure to show the overlay is logged and
            // does not stop the fight.
            popups->Show(PopupKey::Popup_Loading);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[Popup_LevelReady] ") + e.what());
        }
    }
}

// ---- sweep

void Popup_LevelReady::OnClick_SweepPanel() {
    Manager_UI::PlayEffect("Button");
    Show(sweepPanel.Get(), true);
    // Each opening starts again at one sweep, whatever count was chosen before.
    _sweepCount = 1;
    RefreshSweep();
}

// Call after each change of the count or the energy. At a price of 5 and a count of 3 the cost
// reads "-15". CanConfirm gets the price of a single sweep; the count is weighed against the
// energy in OnClick_Sweep, where the whole sum is charged.
void Popup_LevelReady::RefreshSweep() {
    const int64_t cost = EnterGameCost();
    const int64_t energy = Energy();
    if (engine::Text* t = countTxt.Get()) t->SetText(std::to_string(_sweepCount));
    if (engine::Text* t = costTxt.Get()) t->SetText("-" + std::to_string(cost * _sweepCount));
    const bool live = LevelPreviewModel::CanConfirm(energy, cost);
    // The live and the disabled button are two objects, and one of them is shown at a time.
    Show(sweepPanelBtn.Get(), live);
    Show(sweepPanelBtn_Dis.Get(), !live);
}

void Popup_LevelReady::OnClick_Min() {
    Manager_UI::PlayEffect("Button");
    _sweepCount = 1;
    RefreshSweep();
}

void Popup_LevelReady::OnClick_Reduce() {
    Manager_UI::PlayEffect("Button");
    _sweepCount = LevelPreviewModel::Reduce(_sweepCount);
    RefreshSweep();
}

void Popup_LevelReady::OnClick_Add() {
    Manager_UI::PlayEffect("Button");
    _sweepCount = LevelPreviewModel::Add(_sweepCount, Energy(), EnterGameCost());
    RefreshSweep();
}

void Popup_LevelReady::OnClick_Max() {
    Manager_UI::PlayEffect("Button");
    // Worked out from energy and price alone; the current count plays no part.
    _sweepCount = LevelPreviewModel::Max(Energy(), EnterGameCost());
    RefreshSweep();
}

// Also the refusal path of OnClick_Sweep, so both cases show the same text.
void Popup_LevelReady::OnClick_SweepPanelDis() {
    FloatText("Window_Text_12");
}

void Popup_LevelReady::OnClose_SweepPanel() {
    Manager_UI::PlayEffect("Button");
    Show(sweepPanel.Get(), false);
}

void Popup_LevelReady::OnClick_Sweep() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui || !ui->SaveMgr || !ui->DataMg) return;
    // A sweep of nothing would advance the tasks for free.
    if (_sweepCount < 1 || !ui->SaveMgr->UseCurrency(CurrencyType::Energy, _sweepCount * EnterGameCost())) {
        OnClick_SweepPanelDis();
        return;
    }
    std::vector<RewardData> levelLines;
    // Without a reward row the list stays empty and SweepGold works on no lines.
    if (const LevelRewardData* r = ui->DataMg->GetLevelRewardData(_chapter, _level))
        levelLines.assign(r->Rewards.begin(), r->Rewards.end());
    // One result for the whole count, used both for the grant and for the reward window, so the
    // two agree.
    std::vector<RewardData> gold = LevelPreviewModel::SweepGold(levelLines, _sweepCount);
    // The grant happens here and not in the window's callbacks, which just start the flying gold.
    ui->ClaimRward(gold, true);
    _sweepCount = 1;
    // The panel stays open, so it is redrawn with the energy left after the payment.
    RefreshSweep();

    // The window calls back later, when this popup may be gone, so the callback holds a Ref and
    // tests it before use.
    engine::Ref<Popup_LevelReady> self(this);
    auto fly = [self] {
        Popup_LevelReady* p = self.Get();
        Manager_UI* hub = Managers::Get<Manager_UI>();
        if (!p || !hub) return;
        FlyStyle style;
        // The gold flies from the reward list to the first spawned currency bar; where either is
        // missing, the style keeps its default point.
        if (engine::ScrollRect* list = p->rewardScrollRect.Get())
            style.Start = list->GetSceneObject()->GetTransform().Position();
        if (engine::SceneObject* bar =
                p->SpawnedCurrencies().empty() ? nullptr : p->SpawnedCurrencies()[0].Get())
            style.End = bar->GetTransform().Position();
        if (hub->AtlasMg)
            if (const engine::Sprite* s = hub->AtlasMg->GetSprite("Gold")) style.Sprite = *s;
        style.OnSingleCompleted = [] {
            if (auto* bus = Managers::Get<Manager_Signal>())
                bus->Fire(Signal_RefreshCurrency(CurrencyType::Gold));
        };
        hub->Fly(&style);
    };
    RewardUIMessage message;
    message.Tile = Expansion::TermText("Popup_Name_Reward");
    message.ClaimTitle = Expansion::TermText("Button_Name_Ok");
    message.Datas = gold;
    // Claiming and closing share one callback, so the effect plays whichever way the window ends.
    message.ClaimCallBack = fly;
    message.CloseCallBack = fly;
    ui->ShowReward(message);

    // Reached after a successful payment. A sweep of five still fires each signal once.
    if (Manager_Signal* bus = ui->SignalMgr.Get()) {
        bus->Fire(Signal_TaskProgress(DailyTaskType::Battle));
        bus->Fire(Signal_MainTaskProgress(MainTaskType::Sweep));
    }
}

}  // namespace JQ
