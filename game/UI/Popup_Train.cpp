/*
 * Drives the training screen: a list of entries on one side, and for the chosen entry either its
 * attributes and upgrade or its pet. The current row and the tab index are the shared state; the
 * Refresh methods redraw from them and from a TrainModel fetched anew for each use. Click handlers
 * let the model decide and act, then redraw or show a floating text according to its result.
 * Choosing a pet runs from OnClick_SelectPet through the pick in OnClick_AddSelectPet to
 * OnClick_AddPet, which assigns it directly or after a confirmation.
 */
#include "UI/Popup_Train.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/UISelectGroup.h"
#include "UI/PetModel.h"
#include "UI/Popup_Common.h"
#include "UI/TrainModel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

void Show(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}
// The component version switches the whole object the component sits on, not just the component.
template <class C>
void Show(C* c, bool active) {
    if (c) c->GetSceneObject()->SetActive(active);
}

const engine::Sprite* SpriteOf(const std::string& name) {
    auto* atlas = Managers::Get<Manager_Atlas>();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

void FloatText(const std::string& text) {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (Manager_FloatText* f = ui ? ui->FloatTextMg.Get() : nullptr) f->Init(text, {0, 0, 0}, 100);
}

// Rows belong under the scrolled content; a list without one takes them itself. A null list gives
// null, which RowAt turns into a logged error.
engine::SceneObject* ContentOf(engine::ScrollRect* list) {
    if (!list) return nullptr;
    if (engine::RectTransform* c = list->content.Get()) return c->GetSceneObject();
    return list->GetSceneObject();
}

// Takes the row of an index, made from the template under parent when it is missing.
template <class T>
T* RowAt(std::vector<engine::Ref<T>>& rows, size_t index, const engine::Template& tmpl,
         engine::SceneObject* parent, engine::Runtime* rt) {
    // An existing row is returned as it is, perhaps hidden and still holding old data, so callers
    // initialise and show it.
    if (index < rows.size() && rows[index]) return rows[index].Get();
    engine::SceneObject* copy = rt && parent ? rt->Instantiate(tmpl, parent) : nullptr;
    T* row = copy ? copy->GetComponent<T>() : nullptr;
    // A missing runtime or parent, a failed copy and a template without the component all end
    // here, and callers stop filling the list.
    if (!row) {
        engine::Log::Error("[Popup_Train] the row template " + tmpl.name + " gives no row");
        return nullptr;
    }
    // An emptied place is refilled so later rows keep their index. Appending relies on callers
    // going up one index at a time.
    if (index < rows.size())
        rows[index] = row;
    else
        rows.emplace_back(row);
    return row;
}

// Fills text lines from the first; the rest stay hidden.
void FillLines(const std::vector<engine::Ref<engine::Text>>& lines, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Text* t = lines[i].Get();
        if (!t) continue;
        // With 3 places and 2 texts, the third place is hidden. An empty list of texts therefore
        // clears the block, which OnClick_SelectPet uses.
        const bool used = i < texts.size();
        if (used) t->SetText(texts[i]);
        t->GetSceneObject()->SetActive(used);
    }
    // Texts beyond the last place are not shown, and the warning gives both counts.
    if (texts.size() > lines.size())
        engine::Log::Warning("[Popup_Train] " + std::to_string(texts.size()) + " bonus lines for " +
                             std::to_string(lines.size()) + " places");
}

std::vector<std::string> PetLines(const std::string& petId) {
    const float buff = PetModel::Current().BuffValue(petId);
    // A pet whose bonus is zero or less gives no lines rather than lines with empty values.
    return buff > 0 ? Manager_UI::ExtractPetAttributes(petId, buff) : std::vector<std::string>{};
}

// Null is allowed and is no soldier, so the result of CurrentRole can be passed untested.
bool IsSoldier(const Role* role) {
    return role && TrainModel::KindOf(role->Id) == TrainEntryKind::Soldier;
}

}  // namespace

void Popup_Train::Awake() {
    Expansion::RemoveAndAddListener(unlockButton.Get(), this, &Popup_Train::OnClick_Unlock);
    Expansion::RemoveAndAddListener(upgradeButton.Get(), this, &Popup_Train::OnClick_Upgrade);
    Expansion::RemoveAndAddListener(petButton.Get(), this, &Popup_Train::OnClick_Pet);
    Expansion::RemoveAndAddListener(addPetButton.Get(), this, &Popup_Train::OnClick_SelectPet);
    Expansion::RemoveAndAddListener(addPetButton2.Get(), this, &Popup_Train::OnClick_SelectPet);
    Expansion::RemoveAndAddListener(petEquipButton.Get(), this, &Popup_Train::OnClick_AddPet);
    Expansion::RemoveAndAddListener(petCloseButton.Get(), this, &Popup_Train::OnClick_CloseSelectPet);
    if (UISelectGroup* tabs = selectGroup.Get()) {
        engine::Ref<Popup_Train> self(this);
        // Tab 0 holds the attributes and tab 1 the pet. The callbacks are set before Init so the
        // group has them from the start, and they hold a reference handle because the group may
        // call them later.
        tabs->IsLocked = [self](int i) { return self && self->IsLocked(i); };
        tabs->OnLocked = [self](int i) {
            if (Popup_Train* p = self.Get()) p->OnClick_Locked(i);
        };
        tabs->OnClick = [self](int i) {
            if (Popup_Train* p = self.Get()) p->OnClick_Tab(i);
        };
        tabs->Init();
    }
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) {
        engine::Ref<Popup_Train> self(this);
        // The effect plays once and is gone.
        fx->AddCompleteListener(
            [self](engine::TrackEntry&) {
                if (Popup_Train* p = self.Get()) p->HideUpgradeEffect();
            },
            this);
    }
}

void Popup_Train::OnShow() {
    UIPopup::OnShow();
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) {
        fx->SetSkeletonData(upgradeSkeletonAsset);
        fx->Initialize();
    }
    HideUpgradeEffect();
    Show(selectPetPopup.Get(), false);
    // Cleared before the rows are filled, so no highlight is carried over; the first row is chosen
    // afterwards.
    currentRoleUIItem = nullptr;
    RefreshRoleItems();
    if (!roleUIItems.empty()) currentRoleUIItem = roleUIItems.front();
    for (auto& row : roleUIItems)
        if (row) row->OnSelect(row == currentRoleUIItem);
    RefreshRoleMessage();
    RefreshRoleAttributes();
    RefreshPet();
    // Comes after the choice of a row, because OnClick_Tab reads the current role.
    if (UISelectGroup* tabs = selectGroup.Get()) tabs->SwitchToUnlockTab(0);
}

// The pointer leads into the row, so it is valid only while that row lives and keeps its entry.
// Handlers that act on the model therefore copy what they need.
const Role* Popup_Train::CurrentRole() const {
    const RoleUIItem* row = currentRoleUIItem.Get();
    return row ? &row->Role() : nullptr;
}

void Popup_Train::RefreshRoleItems() {
    // Hiding all rows first takes care of a list that has become shorter.
    for (auto& row : roleUIItems) Show(row.Get(), false);
    const std::vector<const Role*> entries = TrainModel::Current().Entries();
    engine::Ref<Popup_Train> self(this);
    auto callBack = [self](RoleUIItem* row) {
        if (Popup_Train* p = self.Get()) p->OnClick_SelectRole(row);
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        RoleUIItem* row =
            RowAt(roleUIItems, i, roleUIItem, ContentOf(roleSRect.Get()), GetSceneObject()->GetRuntime());
        if (!row) break;
        row->Init(*entries[i], callBack);
        // The selection is a row and not a role: refilling the rows leaves it at the same position
        // in the list.
        row->OnSelect(row == currentRoleUIItem.Get());
        Show(row, true);
    }
}

void Popup_Train::RefreshRoleMessage() {
    const Role* role = CurrentRole();
    if (!role) return;
    if (engine::Text* t = Name.Get()) t->SetText(Expansion::TermText(role->Name));
    if (engine::Text* t = Desc.Get()) t->SetText(Expansion::TermText(role->Desc));
    std::string picture = Expansion::ToUpperFirst(role->Id) + "_Big";
    // Soldiers have a picture named after their id; the cannon and the bomb replace that name with
    // a fixed one.
    if (TrainModel::KindOf(role->Id) == TrainEntryKind::Cannon) picture = "Cannon_Currency";
    if (TrainModel::KindOf(role->Id) == TrainEntryKind::Bomb) picture = "Bomb_Currency";
    // The normal and the locked image get the same picture, so unlocking only has to switch
    // between them.
    for (engine::Image* image : {icon.Get(), iconLock.Get()}) {
        if (!image) continue;
        image->SetSprite(SpriteOf(picture));
        // Pictures may differ in size, and without this a new one would be stretched to the
        // rectangle of the last.
        image->SetNativeSize();
    }
}

void Popup_Train::ShowUpgradeControls(bool show) {
    Show(upgradeButton.Get(), show);
    // The parent is switched because the cost sits in a group of its own; hiding the text alone
    // would leave the rest of that group.
    if (engine::Text* t = upgrade.Get()) Show(t->GetSceneObject()->Parent(), show);
}

// Switches between the locked and unlocked looks and fills the matching one. The tab index matters
// too, as the upgrade controls must stay hidden on the pet tab.
void Popup_Train::RefreshRoleAttributes() {
    const Role* role = CurrentRole();
    if (!role) return;
    const TrainModel model = TrainModel::Current();
    const bool unlocked = model.IsUpgradeUnlocked(role->Id);
    const bool top = model.IsTopLevel(*role);
    // All three conditions are needed: an unlocked entry at its top level shows its attributes but
    // no upgrade button.
    ShowUpgradeControls(_index == 0 && unlocked && !top);
    Show(rObj.Get(), unlocked);
    Show(Name.Get(), unlocked);
    Show(Desc.Get(), unlocked);
    Show(iconLock.Get(), !unlocked);
    for (engine::SceneObject* o : {rLockObj.Get(), NameLockObj.Get(), DescLockObj.Get()}) Show(o, !unlocked);

    if (!unlocked) {
        // Soldiers show their card progress; the cannon and the bomb are not unlocked with cards
        // and get a plain label.
        if (engine::Text* t = lockProgress.Get())
            t->SetText(IsSoldier(role) ? model.CardText(role->Id)
                                       : Expansion::TermText("Button_Name_Unlock"));
        return;
    }
    const RoleSaveData* record = model.Record(role->Id);
    // An entry without a save record is shown at level 0.
    if (engine::Text* t = level.Get()) t->SetText("LEVEL" + std::to_string(record ? record->Level : 0));
    // Entries can differ in their number of attributes: after one with 5 lines, one with 3 must
    // not keep the last two.
    for (auto& line : attributeItems) Show(line.Get(), false);
    const Attribute* attribute = model.CurrentAttribute(*role);
    if (attribute && attribute->Data) {
        const std::vector<AttributeRow> rows = Manager_UI::ExtractAttributes(*attribute->Data);
        for (size_t i = 0; i < rows.size(); ++i) {
            AttributeItem* line =
                RowAt(attributeItems, i, attributeItem, attributeSRect.Get(), GetSceneObject()->GetRuntime());
            if (!line) break;
            line->Init(rows[i].key, rows[i].label, rows[i].value, rows[i].color);
            Show(line, true);
        }
    }
    // Without a cost the text keeps its old value.
    if (const auto cost = model.UpgradeCost(*role))
        if (engine::Text* t = upgrade.Get()) t->SetText(Expansion::FormatNumber(*cost));
}

// Shows the pet carried by the current entry, or the empty look when there is no record or no pet
// in it.
void Popup_Train::RefreshPet() {
    const Role* role = CurrentRole();
    if (!role) return;
    const RoleSaveData* record = TrainModel::Current().Record(role->Id);
    if (!record || record->PetId.empty()) {
        // The additional cover is for entries that are not soldiers; a soldier without a pet sees
        // only the common empty look.
        Show(petLockObj_canon.Get(), !IsSoldier(role));
        Show(petLockObj.Get(), true);
        Show(petUnlockObj.Get(), false);
        return;
    }
    const std::string petId = record->PetId;
    const std::string pet = Expansion::ToUpperFirst(petId);
    if (engine::Image* i = petBg.Get()) i->SetSprite(SpriteOf(pet + "_TrainBg"));
    if (engine::Image* i = petIcon.Get()) i->SetSprite(SpriteOf(pet + "_Train"));
    auto* data = Managers::Get<Manager_Data>();
    const Monster* monster = data ? data->GetMonster(petId) : nullptr;
    // A pet missing from the configuration still gets a label, its bare id.
    if (engine::Text* t = petName.Get()) t->SetText(monster ? Expansion::TermText(monster->Name) : petId);
    FillLines(petDescs, PetLines(petId));
    Show(petLockObj_canon.Get(), false);
    Show(petLockObj.Get(), false);
    Show(petUnlockObj.Get(), true);
}

bool Popup_Train::IsLocked(int index) const {
    // Only the pet tab can be locked; any other index is open.
    return index == 1 && TrainModel::Current().IsPetTabLocked();
}

void Popup_Train::OnClick_Locked(int index) {
    if (!IsLocked(index)) return;
    auto* data = Managers::Get<Manager_Data>();
    // The configured unlock value is one number, split here into the chapter and level the text
    // names. Without data it falls back to 0.
    const ChapterAndLevel at = Manager_Data::GetChapterAndLevel(data ? data->GetCommonValue("PetUnlock") : 0);
    FloatText(Expansion::TermText("Window_Text_13", at.chapter, at.level));
}

void Popup_Train::OnClick_Tab(int index) {
    // Stored first, since RefreshRoleAttributes and OnClick_SelectRole read it when the entry
    // changes later.
    _index = index;
    Show(attributeObj.Get(), index == 0);
    Show(petObj.Get(), index == 1);
    const Role* role = CurrentRole();
    const TrainModel model = TrainModel::Current();
    // The same rule as in RefreshRoleAttributes, repeated because the tab can change while the
    // entry stays. With no entry the controls are hidden.
    ShowUpgradeControls(role && index == 0 && model.IsUpgradeUnlocked(role->Id) && !model.IsTopLevel(*role));
    // The button removes the pet, which OnClick_Pet allows for soldiers alone.
    Show(petButton.Get(), index == 1 && IsSoldier(role));
    if (index == 1) {
        currentPetItem = nullptr;
        RefreshPet();
    }
}

void Popup_Train::OnClick_SelectRole(RoleUIItem* row) {
    // A tap on the current row changes nothing, and a running upgrade effect goes on.
    if (!row || row == currentRoleUIItem.Get()) return;
    // The effect belongs to the entry being left.
    HideUpgradeEffect();
    // Must precede the refreshes: the highlight compares rows with it and the others read it
    // through CurrentRole.
    currentRoleUIItem = row;
    RefreshRoleItems();
    RefreshRoleMessage();
    RefreshRoleAttributes();
    RefreshPet();
    // The remove button follows the entry's kind.
    Show(petButton.Get(), _index == 1 && IsSoldier(CurrentRole()));
}

void Popup_Train::OnClick_Unlock() {
    Manager_UI::PlayEffect("Button");
    const Role* role = CurrentRole();
    if (!role) return;
    // A copy, because the pointer leads into a row that RefreshRoleItems fills again.
    const Role entry = *role;
    switch (TrainModel::Current().Unlock(entry)) {
        case TrainModel::UnlockResult::Unlocked:
            // Name, description and picture do not depend on the lock, so RefreshRoleMessage is
            // not called.
            RefreshRoleItems();
            RefreshRoleAttributes();
            break;
        case TrainModel::UnlockResult::CannonLocked:
            FloatText(Expansion::TermText("Window_Text_14"));
            break;
        case TrainModel::UnlockResult::BombLocked:
            FloatText(Expansion::TermText("Window_Text_15"));
            break;
        case TrainModel::UnlockResult::NotEnoughCards:
            FloatText(Expansion::TermText("Window_Text_04"));
            break;
        case TrainModel::UnlockResult::Nothing:
            break;
    }
}

void Popup_Train::OnClick_Upgrade() {
    Manager_UI::PlayEffect("Button");
    const Role* role = CurrentRole();
    if (!role) return;
    const Role entry = *role;
    switch (TrainModel::Current().Upgrade(entry)) {
        case TrainModel::UpgradeResult::Upgraded:
            // List and attributes are redrawn before the effect starts, so it plays over the new
            // level and cost.
            RefreshRoleItems();
            RefreshRoleAttributes();
            PlayUpgradeEffect();
            break;
        case TrainModel::UpgradeResult::NotEnoughGold:
            FloatText(Expansion::TermText("Window_Text_08"));
            break;
        // No text is needed for these two, as the upgrade button is hidden in both states.
        case TrainModel::UpgradeResult::TopLevel:
        case TrainModel::UpgradeResult::Locked:
            break;
    }
}

void Popup_Train::HideUpgradeEffect() {
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) fx->GetSceneObject()->SetActive(false);
}

void Popup_Train::PlayUpgradeEffect() {
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) {
        // OnShow normally loads the skeleton; this loads it again if it is not valid at the time
        // of the upgrade.
        if (!fx->IsValid()) fx->SetSkeletonData(upgradeSkeletonAsset);
        fx->GetSceneObject()->SetActive(true);
        // Does not loop, so it completes and the listener from Awake hides the object again.
        fx->SetAnimation(0, "shengji", false);
    }
    Manager_UI::PlayEffect("Upgrade");
}

void Popup_Train::OnClick_Pet() {
    Manager_UI::PlayEffect("Button");
    const Role* role = CurrentRole();
    // The order matters: IsSoldier rejects a null role before its id is read. The view is redrawn
    // only if a pet was really removed.
    if (IsSoldier(role) && TrainModel::Current().RemovePet(role->Id)) RefreshPet();
}

// Opens the pet panel afresh: no bonus lines, no pick, the list filled from the model's current
// choices and scrolled to its origin.
void Popup_Train::OnClick_SelectPet() {
    Manager_UI::PlayEffect("Button");
    const Role* role = CurrentRole();
    if (!role) return;
    Show(selectPetPopup.Get(), true);
    FillLines(petAttributes, {});
    // A pick of an earlier opening is not highlighted any more, so it is not kept either.
    currentPetItem = nullptr;
    for (auto& row : petItems) Show(row.Get(), false);
    const std::vector<const Monster*> choices = TrainModel::Current().PetChoices();
    engine::Ref<Popup_Train> self(this);
    auto action = [self](Pet_SelectRoleItem* row) {
        if (Popup_Train* p = self.Get()) p->OnClick_AddSelectPet(row);
    };
    for (size_t i = 0; i < choices.size(); ++i) {
        Pet_SelectRoleItem* row =
            RowAt(petItems, i, pet_SelectRoleItem, ContentOf(petSRect.Get()), GetSceneObject()->GetRuntime());
        if (!row) break;
        // The row also gets the role the pet is being chosen for.
        row->Init(*choices[i], *role, action);
        Show(row, true);
    }
    if (engine::ScrollRect* s = petSRect.Get())
        if (s->content) s->content->SetAnchoredPosition({0, 0});
}

// Marks the tapped pet and previews its bonus with the same lines RefreshPet shows once it is
// carried. Nothing is assigned yet.
void Popup_Train::OnClick_AddSelectPet(Pet_SelectRoleItem* row) {
    if (!row) return;
    currentPetItem = row;
    for (auto& r : petItems)
        if (r) r->OnSelect(r.Get() == row);
    FillLines(petAttributes, PetLines(row->Monster().Id));
}

void Popup_Train::OnClick_AddPet() {
    Manager_UI::PlayEffect("Button");
    const Role* role = CurrentRole();
    if (!role) return;
    // Both ids are copied as strings, because the confirmation may be answered after the rows have
    // been refilled.
    const std::string roleId = role->Id;
    // With no pick, the model gets an empty id and decides what follows.
    const std::string petId = currentPetItem ? currentPetItem->Monster().Id : "";
    switch (TrainModel::Current().Equip(roleId, petId)) {
        case TrainModel::EquipStep::Nothing:
            return;
        case TrainModel::EquipStep::ClosePanel:
            OnClick_CloseSelectPet();
            return;
        case TrainModel::EquipStep::Assign:
            AssignPet(roleId, petId);
            return;
        // The one result that goes on below: the assignment then waits for the player's yes.
        case TrainModel::EquipStep::Confirm:
            break;
    }
    Manager_Popup* popups = Managers::Get<Manager_Popup>();
    if (!popups) return;
    CommonMessage message;
    message.Tile = Expansion::TermText("Button_Name_Empower");
    message.Desc = Expansion::TermText("Window_Text_00");
    message.Yes = Expansion::TermText("Button_Name_Ok");
    message.No = Expansion::TermText("Button_Name_Cancel");
    engine::Ref<Popup_Train> self(this);
    // Repeats the direct path with the ids fixed at the time of the tap, whatever is selected when
    // the answer comes. A popup that is gone assigns nothing.
    message.YesCallBack = [self, roleId, petId] {
        if (Popup_Train* p = self.Get()) p->AssignPet(roleId, petId);
    };
    // A dialog that fails to open is logged and not passed on; the pet is left unassigned and the
    // panel stays open for another try.
    try {
        if (Popup_Common* dialog = popups->Show<Popup_Common>(PopupKey::Popup_Common)) dialog->Init(message);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Popup_Train] ") + e.what());
    }
}

// Shared end of the direct and the confirmed path. The model is changed first, so RefreshPet
// already finds the new pet in the record.
void Popup_Train::AssignPet(const std::string& roleId, const std::string& petId) {
    TrainModel::Current().Assign(roleId, petId);
    // The pick is used up; kept, it would count as chosen in a later equip.
    currentPetItem = nullptr;
    OnClick_CloseSelectPet();
    RefreshPet();
}

void Popup_Train::OnClick_CloseSelectPet() {
    Manager_UI::PlayEffect("Button");
    Show(selectPetPopup.Get(), false);
}

}  // namespace JQ
