/*
 * Draws one level cell of the map from the save and opens the level's ready popup on a click. Init
 * remembers the chapter and level, then applies the look that LevelMapModel::Cell works out from
 * the frontier and the level last entered. OnClick uses the remembered pair, so Init has to run
 * before a click refers to a real level.
 */
#include "UI/LevelItem.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/LevelMapModel.h"
#include "UI/Popup_LevelReady.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace JQ {

void LevelItem::Awake() {
    Expansion::RemoveAndAddListener(button.Get(), this, &LevelItem::OnClick);
}

void LevelItem::Init(int chapter, int level) {
    // Stored before the save is checked, so a click has its level even if the drawing below is
    // skipped.
    _chapter = chapter;
    _level = level;
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    if (!save) return;
    const Save& s = save->Save;
    LevelCellState cell = LevelMapModel::Cell(chapter, level, s.LastChapterIndex, s.LastLevelIndex,
                                              s.CurrentChapterIndex, s.CurrentLevelIndex);
    if (engine::Text* t = levelTxt.Get()) t->SetText(cell.text);
    const int starCount = save->GetLevelSaveData(chapter, level).Star;
    // With 2 stars won, objects 0 and 1 are on and the rest off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::SceneObject* o = stars[i].Get()) o->SetActive(static_cast<int>(i) < starCount);
    if (engine::SceneObject* o = completedObj.Get()) o->SetActive(cell.completed);
    // Follows completed, not playable: the frontier level shows this object although a click can
    // open it.
    if (engine::SceneObject* o = lockObj.Get()) o->SetActive(!cell.completed);
    if (engine::RectTransform* h = here.Get()) {
        h->SetAnchoredPosition(cell.herePosition);
        h->GetSceneObject()->SetActive(cell.here);
    }
}

void LevelItem::OnClick() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    if (!save) return;
    // Checked against the save at the time of the click, since Init does not keep whether the cell
    // was playable.
    if (!LevelMapModel::IsPlayable(_chapter, _level, save->Save.LastChapterIndex, save->Save.LastLevelIndex))
        return;
    Manager_Popup* popups = ui->PopupMg.Get();
    if (!popups) return;
    // A standard exception from showing or filling the popup is logged and ends here.
    try {
        popups->Show<Popup_LevelReady>(PopupKey::Popup_LevelReady)->Init(_chapter, _level);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Popup_Level] ") + e.what());
    }
}

}  // namespace JQ
