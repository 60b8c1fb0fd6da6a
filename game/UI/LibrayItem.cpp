/*
 * Binds one library cell's widgets to the look that LibraryModel::Cell computes. Init stores the
 * id and the callback, reads the unit's entry from the save and passes the resulting look to Draw.
 * A click does not mark the cell itself: it hands the stored id to the callback, and the selection
 * mark changes only through SetSelect.
 */
#include "UI/LibrayItem.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/LibraryModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

// An index outside the list gives null instead of reading past its end, as when the scene sets
// fewer sprites than the looks use.
const engine::Sprite* At(const std::vector<const engine::Sprite*>& sprites, int i) {
    return i >= 0 && i < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(i)] : nullptr;
}

void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void LibrayItem::Awake() {
    Expansion::RemoveAndAddListener(btn.Get(), this, &LibrayItem::OnClick);
}

void LibrayItem::Init(int index, const std::string& id, std::function<void(const std::string&)> action) {
    _index = index;
    _id = id;
    _action = std::move(action);
    Manager_Save* save = Managers::Get<Manager_Save>();
    const LibraySaveData* entry = save ? save->GetLibrarySaveData(id) : nullptr;
    // The index is the tab here: it picks the background and whether the kill dot can show.
    // Without a save the unit is drawn as unseen.
    Draw(LibraryModel::Cell(Managers::Get<Manager_Data>(), index, id, entry));
}

void LibrayItem::Draw(const LibraryCellLook& look) {
    if (engine::Image* b = bg.Get()) b->SetSprite(At(bg_Sprites, look.bg));
    if (engine::Image* b = iconBg.Get()) b->SetSprite(At(iconBg_Sprites, look.iconBgUnlocked ? 1 : 0));
    if (engine::Image* i = icon.Get()) {
        auto* atlas = Managers::Get<Manager_Atlas>();
        i->SetSprite(atlas ? atlas->GetSprite(look.icon) : nullptr);
    }
    if (engine::Text* t = nameText.Get()) {
        // Switched on or off at each draw, so a cell reused for another unit does not go on
        // showing the last one's name.
        t->GetSceneObject()->SetActive(look.nameShown);
        if (look.nameShown) t->SetText(Expansion::TermText(look.nameKey));
    }
    Show(lockObj.Get(), look.lockShown);
    Show(unlockReward.Get(), look.rewardShown);
    // The number is written only while it is shown; a hidden one may hold old text.
    if (engine::Text* t = unlockRewardText.Get(); t && look.rewardShown)
        t->SetText(Expansion::FormatNumber(look.reward));
    Show(pip.Get(), look.pip);
}

void LibrayItem::OnClick() {
    Manager_UI::PlayEffect("Button");
    // The callback may be empty; the press then only makes its sound.
    if (_action) _action(_id);
}

void LibrayItem::SetSelect(bool canShow) {
    Show(selectObj.Get(), canShow);
}

}  // namespace JQ
