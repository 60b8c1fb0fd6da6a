/*
 * Lists the pets as selectable rows and shows picture, texts and attributes of the selected one.
 * The selection is a reference to a row, not an id, and the monster is read from that row.
 * PetModel decides unlocks and upgrades; a success redraws the rows and attributes, while a
 * refusal shows a text or does nothing. On opening, the rows are built before the first is
 * selected, as the selection needs a row to refer to.
 */
#include "UI/Popup_Pet.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Save/MonsterSaveData.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/PetModel.h"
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
// Takes components such as buttons and texts and switches the object they sit on. A SceneObject
// pointer goes to the overload above, since a plain function wins over a template on an equal
// match.
template <class C>
void Show(C* c, bool active) {
    if (c) c->GetSceneObject()->SetActive(active);
}

void FloatText(const std::string& key) {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (Manager_FloatText* f = ui ? ui->FloatTextMg.Get() : nullptr)
        f->Init(Expansion::TermText(key), {0, 0, 0}, 100);
}

engine::SceneObject* ContentOf(engine::ScrollRect* list) {
    if (!list) return nullptr;
    if (engine::RectTransform* c = list->content.Get()) return c->GetSceneObject();
    return list->GetSceneObject();
}

}  // namespace

void Popup_Pet::Awake() {
    Expansion::RemoveAndAddListener(unlockButton.Get(), this, &Popup_Pet::OnClick_UnLock);
    Expansion::RemoveAndAddListener(upgradeButton.Get(), this, &Popup_Pet::OnClick_Upgrade);
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) {
        engine::Ref<Popup_Pet> self(this);
        // The effect plays once and is gone.
        fx->AddCompleteListener(
            [self](engine::TrackEntry&) {
                if (Popup_Pet* p = self.Get()) p->HideUpgradeEffect();
            },
            this);
    }
}

void Popup_Pet::OnShow() {
    UIPopup::OnShow();
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) {
        // The data must be set before Initialize, which builds the skeleton from it.
        fx->SetSkeletonData(upgradeSkeletonAsset);
        fx->Initialize();
    }
    HideUpgradeEffect();
    // Forgets the selection of the last showing, so the popup opens on the first row. The rows are
    // built with none selected, and the loop below then sets the marks.
    currentPetUIItem = nullptr;
    RefreshPetItems();
    if (!petUIItems.empty()) currentPetUIItem = petUIItems.front();
    for (auto& row : petUIItems)
        if (row) row->OnSelect(row == currentPetUIItem);
    RefreshPetMessage();
    RefreshPetAttributes();
}

// Null when no row is selected or the row is gone; callers test it before use.
const Monster* Popup_Pet::CurrentMonster() const {
    const PetUIItem* row = currentPetUIItem.Get();
    return row ? &row->Monster() : nullptr;
}

// Refills the row pool from the current entries. Rows are hidden first, so those beyond the new
// entry count stay out of sight, and the selection mark is set again on each row filled.
void Popup_Pet::RefreshPetItems() {
    for (auto& row : petUIItems) Show(row.Get(), false);
    const std::vector<const Monster*> entries = PetModel::Current().Entries();
    engine::Ref<Popup_Pet> self(this);
    auto callBack = [self](PetUIItem* row) {
        if (Popup_Pet* p = self.Get()) p->OnClick_SelectPet(row);
    };
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Either the pool is too short or the row in this slot no longer exists; an empty slot is
        // refilled at its own index.
        if (i >= petUIItems.size() || !petUIItems[i]) {
            engine::SceneObject* copy = rt->Instantiate(petUIItem, ContentOf(petSRect.Get()));
            PetUIItem* row = copy ? copy->GetComponent<PetUIItem>() : nullptr;
            if (!row) {
                engine::Log::Error("[Popup_Pet] the row template gives no PetUIItem");
                break;
            }
            if (i < petUIItems.size())
                petUIItems[i] = row;
            else
                petUIItems.emplace_back(row);
        }
        PetUIItem* row = petUIItems[i].Get();
        row->Init(*entries[i], callBack);
        row->OnSelect(row == currentPetUIItem.Get());
        Show(row, true);
    }
}

void Popup_Pet::RefreshPetMessage() {
    const Monster* monster = CurrentMonster();
    if (!monster) return;
    if (engine::Text* t = Name.Get()) t->SetText(Expansion::TermText(monster->Name));
    if (engine::Text* t = Desc.Get()) t->SetText(Expansion::TermText(monster->Desc));
    auto* atlas = Managers::Get<Manager_Atlas>();
    const engine::Sprite* big =
        atlas ? atlas->GetSprite(Expansion::ToUpperFirst(monster->Id) + "_Big") : nullptr;
    // Both the normal and the locked picture get the sprite, so an unlock just switches visibility
    // and needs no call to this method.
    for (engine::Image* image : {icon.Get(), iconLock.Get()}) {
        if (!image) continue;
        image->SetSprite(big);
        image->SetNativeSize();
    }
}

// Shows either the unlocked or the locked group for the selected pet. Call it after each change of
// selection, lock state or level.
void Popup_Pet::RefreshPetAttributes() {
    const Monster* monster = CurrentMonster();
    if (!monster) return;
    const PetModel model = PetModel::Current();
    const std::string& id = monster->Id;
    const bool unlocked = model.IsUnlocked(id);
    // The upgrade controls live in the unlocked group, so a locked pet shows none.
    const bool top = model.IsTopLevel(id);
    Show(upgradeButton.Get(), !top);
    // The parent of the cost text is switched, so whatever shares that group disappears with the
    // price at the top level.
    if (engine::Text* t = upgrade.Get()) Show(t->GetSceneObject()->Parent(), !top);
    Show(rObj.Get(), unlocked);
    Show(rLockObj.Get(), !unlocked);
    Show(iconLock.Get(), !unlocked);
    // A locked pet shows its card progress and stops here; level, attributes and cost keep their
    // old texts.
    if (!unlocked) {
        if (engine::Text* t = lockProgress.Get()) t->SetText(model.CardText(id));
        return;
    }
    const MonsterSaveData* record = model.Record(id);
    if (engine::Text* t = level.Get()) t->SetText("Lv." + std::to_string(record ? record->Level : 0));
    // No buff means no lines, so the loop below hides all the attribute texts.
    const float buff = model.BuffValue(id);
    const std::vector<std::string> lines =
        buff > 0 ? Manager_UI::ExtractPetAttributes(id, buff) : std::vector<std::string>{};
    // With two lines and four texts, texts 0 and 1 are filled and 2 and 3 hidden; lines beyond the
    // number of texts are not shown.
    for (size_t i = 0; i < attributeTexts.size(); ++i) {
        engine::Text* t = attributeTexts[i].Get();
        if (!t) continue;
        if (i < lines.size()) t->SetText(lines[i]);
        Show(t, i < lines.size());
    }
    // The cost is optional; when there is none, the text stays as it was.
    if (const auto cost = model.UpgradeCost(id))
        if (engine::Text* t = upgrade.Get()) t->SetText(Expansion::FormatNumber(*cost));
}

void Popup_Pet::OnClick_SelectPet(PetUIItem* row) {
    // A click on the selected row changes nothing, so the redraw is skipped.
    if (!row || row == currentPetUIItem.Get()) return;
    currentPetUIItem = row;
    RefreshPetItems();
    RefreshPetMessage();
    RefreshPetAttributes();
}

void Popup_Pet::OnClick_UnLock() {
    Manager_UI::PlayEffect("Button");
    const Monster* monster = CurrentMonster();
    if (!monster) return;
    // Every result other than Unlocked gives the same floating text.
    if (PetModel::Current().Unlock(monster->Id) != PetModel::UnlockResult::Unlocked) {
        FloatText("Window_Text_04");
        return;
    }
    // Name, description and picture do not depend on the lock state, so RefreshPetMessage is not
    // needed.
    RefreshPetItems();
    RefreshPetAttributes();
}

void Popup_Pet::OnClick_Upgrade() {
    Manager_UI::PlayEffect("Button");
    const Monster* monster = CurrentMonster();
    if (!monster) return;
    // The results are listed without a default, so a compiler can warn when a new one is added.
    // The last three end silently.
    switch (PetModel::Current().Upgrade(monster->Id)) {
        case PetModel::UpgradeResult::Upgraded:
            RefreshPetItems();
            RefreshPetAttributes();
            PlayUpgradeEffect();
            break;
        case PetModel::UpgradeResult::NotEnoughGold:
            FloatText("Window_Text_08");
            break;
        case PetModel::UpgradeResult::TopLevel:
        case PetModel::UpgradeResult::Locked:
        case PetModel::UpgradeResult::NoRow:
            break;
    }
}

void Popup_Pet::HideUpgradeEffect() {
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) fx->GetSceneObject()->SetActive(false);
}

void Popup_Pet::PlayUpgradeEffect() {
    if (engine::SkeletonAnimation* fx = upgradeSkeleton.Get()) {
        // Restores the data if the skeleton is not valid, since SetAnimation needs a loaded
        // skeleton.
        if (!fx->IsValid()) fx->SetSkeletonData(upgradeSkeletonAsset);
        fx->GetSceneObject()->SetActive(true);
        // Played without looping, so it completes and the listener from Awake hides the effect
        // again.
        fx->SetAnimation(0, "shengji", false);
    }
    Manager_UI::PlayEffect("Upgrade");
}

}  // namespace JQ
