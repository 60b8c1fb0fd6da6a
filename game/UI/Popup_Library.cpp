/*
 * Shows a grid of unit cells and a detail panel, both redrawn from one LibraryModel that holds the
 * tab and the selected id. A click passes the current save to the model, which decides what is
 * paid and reports it; the popup then redraws the grid and the details. Payments leave the model
 * through the Credit callback, and the gold animation runs when one was reported. Opening the
 * popup goes through the same tab path as a click on the soldier tab.
 */
#include "UI/Popup_Library.h"

#include "JQ/Constants/Const.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/UISelectGroup.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace JQ {

void Popup_Library::Awake() {
    Expansion::RemoveAndAddListener(progressRewardBtn.Get(), this, &Popup_Library::OnClick_ClaimKillReward);
    if (UISelectGroup* group = selectGroup.Get()) {
        engine::Ref<Popup_Library> self(this);
        // Set before the group's Init, so the handler is in place for any selection from then on.
        // The Ref guards against a click that arrives after the popup is gone.
        group->OnClick = [self](int index) {
            if (Popup_Library* p = self.Get()) p->OnClick_Tab(index);
        };
        group->Init();
    }
}

void Popup_Library::OnShow() {
    UIPopup::OnShow();
    // With a group, the content is filled when the group calls back into OnClick_Tab; without one,
    // the handler is called directly, so the grid is still built.
    if (UISelectGroup* group = selectGroup.Get())
        group->SwitchToUnlockTab(LibraryModel::SoldierTab);
    else
        OnClick_Tab(LibraryModel::SoldierTab);
}

// Lets the model pay out without knowing the UI. The hub is looked up at the moment of payment and
// nothing is captured, so the callback does not depend on this popup's lifetime.
LibraryModel::Credit Popup_Library::Credit() const {
    return [](const std::vector<RewardData>& lines) {
        if (Manager_UI* ui = Managers::Get<Manager_UI>()) ui->ClaimRward(lines, false);
    };
}

void Popup_Library::OnClick_Tab(int index) {
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (!save) return;
    // Switching a tab also yields a selection, which can pay a reward just as a click on a cell
    // can.
    LibraryModel::Selection s = _model.SelectTab(*save, index, Credit());
    if (s.paid > 0) FlyGold(GetSceneObject());
    RefreshR();
    RefreshL();
    // Asked after SelectTab, so the marker reflects the save as the selection left it.
    if (engine::SceneObject* pip = monsterPip.Get()) pip->SetActive(_model.MonsterTabPip(*save));
}

void Popup_Library::OnClick_Unlock(const std::string& id) {
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (!save) return;
    LibraryModel::Selection s = _model.Select(*save, id, Credit());
    // An unchanged selection needs no redraw and starts no animation.
    if (!s.changed) return;
    if (s.paid > 0) FlyGold(GetSceneObject());
    RefreshR();
    RefreshL();
}

// The cells form a pool shared by the tabs: all are hidden, then one is filled and shown for each
// key. Going from 10 keys to 6 leaves cells 6 to 9 hidden for later.
void Popup_Library::RefreshR() {
    for (auto& cell : librayItems)
        if (cell) cell->GetSceneObject()->SetActive(false);
    engine::ScrollRect* list = scrollRect.Get();
    engine::SceneObject* parent = list && list->content ? list->content->GetSceneObject() : GetSceneObject();
    const std::vector<std::string>& keys = LibraryModel::Keys(_model.Index());
    engine::Ref<Popup_Library> self(this);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Covers a pool that is too short and a slot whose cell is gone; the latter is replaced at
        // its own index.
        if (i >= librayItems.size() || !librayItems[i]) {
            engine::SceneObject* copy = GetSceneObject()->GetRuntime()->Instantiate(librayItem, parent);
            LibrayItem* cell = copy ? copy->GetComponent<LibrayItem>() : nullptr;
            // Without a usable template the loop ends, and the cells filled so far stay visible.
            if (!cell) break;
            if (i < librayItems.size())
                librayItems[i] = cell;
            else
                librayItems.emplace_back(cell);
        }
        LibrayItem* cell = librayItems[i].Get();
        // Cells are reused across the tabs; the name says which unit a cell shows now.
        cell->GetSceneObject()->name = "Cell_" + keys[i];
        cell->Init(_model.Index(), keys[i], [self](const std::string& id) {
            if (Popup_Library* p = self.Get()) p->OnClick_Unlock(id);
        });
        cell->GetSceneObject()->SetActive(true);
        // Set on each cell, selected or not, because a reused cell may still carry the mark of its
        // previous unit.
        cell->SetSelect(keys[i] == _model.CurrentId());
    }
}

void Popup_Library::RefreshL() {
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (!save) return;
    // The save is passed by reference and so must exist; the data manager goes in as a pointer
    // that may be null.
    const LibraryDetailLook look = _model.Detail(Managers::Get<Manager_Data>(), *save);
    if (engine::Image* i = icon.Get()) {
        auto* atlas = Managers::Get<Manager_Atlas>();
        i->SetSprite(atlas ? atlas->GetSprite(look.icon) : nullptr);
        // Comes after SetSprite, since the native size is taken from the sprite now set.
        i->SetNativeSize();
        // The colour multiplies the sprite: black leaves just its outline shape, white its own
        // colours. Both cases are assigned because one image serves all units.
        i->color = look.black ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    }
    if (engine::Text* t = nameText.Get()) t->SetText(Expansion::TermText(look.nameKey));
    if (engine::Text* t = descriptionText.Get()) t->SetText(Expansion::TermText(look.descKey));
    if (engine::SceneObject* o = monsterProgressObj.Get()) o->SetActive(look.monster);
    // For a soldier these widgets keep their old values while monsterProgressObj is switched off.
    if (look.monster) {
        if (engine::Image* bar = progressImg.Get()) bar->SetFillAmount(look.fill);
        if (engine::Text* t = progressText.Get()) t->SetText(look.progressText);
        if (engine::Text* t = progressRewardText.Get())
            t->SetText(Expansion::Format("{0}", Const::LibraryKillReward));
        if (engine::SceneObject* o = progressRewardPip.Get()) o->SetActive(look.progressPip);
    }
    if (engine::SceneObject* o = lUnlockObj.Get()) o->SetActive(look.unlockShown);
}

void Popup_Library::OnClick_ClaimKillReward() {
    Manager_UI::PlayEffect("Button");
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (!save) return;
    LibraryModel::KillClaim c = _model.ClaimKillReward(*save, Credit());
    // Tells the player how many are still missing; nothing was paid, so nothing is redrawn.
    if (c.result == LibraryModel::KillClaim::Result::TooFew) {
        if (auto* f = Managers::Get<Manager_FloatText>())
            f->Init(Expansion::TermText("Quest_Desc_Quest06", c.missing), {0, 0, 0}, 100);
        return;
    }
    // Any other unpaid outcome ends silently.
    if (c.result != LibraryModel::KillClaim::Result::Paid) return;
    engine::Button* b = progressRewardBtn.Get();
    FlyGold(b ? b->GetSceneObject() : GetSceneObject());
    RefreshR();
    RefreshL();
}

// Visual part of a payment, called after the model has reported it; the balance is not changed
// here. Without a currency bar the end point keeps its default.
void Popup_Library::FlyGold(engine::SceneObject* from) {
    Manager_UI* hub = Managers::Get<Manager_UI>();
    if (!hub || !from) return;
    FlyStyle style;
    style.Start = from->GetTransform().Position();
    if (engine::SceneObject* bar = SpawnedCurrencies().empty() ? nullptr : SpawnedCurrencies()[0].Get())
        style.End = bar->GetTransform().Position();
    if (hub->AtlasMg)
        if (const engine::Sprite* s = hub->AtlasMg->GetSprite("Gold")) style.Sprite = *s;
    // Each piece that lands asks the gold display to refresh; the signal manager is looked up
    // then, as it may be gone.
    style.OnSingleCompleted = [] {
        if (auto* bus = Managers::Get<Manager_Signal>())
            bus->Fire(Signal_RefreshCurrency(CurrencyType::Gold));
    };
    hub->Fly(&style);
}

}  // namespace JQ
