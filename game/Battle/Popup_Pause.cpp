/*
 * Shows the current level and the sound settings of a paused battle, and passes retry or home to
 * the battle manager after hiding itself. Each switch is rebuilt from the sound manager's state on
 * every show and after every toggle, so its look follows the stored setting and not a copy kept
 * here.
 */
#include "Battle/Popup_Pause.h"

#include "Battle/BattlePopupHelpers.h"
#include "Battle/GM.h"
#include "Battle/SoundManager.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UIItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

// Object 0 is the "on" look, object 1 the "off" look.
void ShowSwitch(UIItem* item, bool on) {
    if (!item) return;
    if (auto* o = item->Get<engine::SceneObject>(0)) o->SetActive(on);
    if (auto* o = item->Get<engine::SceneObject>(1)) o->SetActive(!on);
}

}  // namespace

void Popup_Pause::Awake() {
    if (auto* b = homeBtn.Get()) b->onClick.AddListener(this, &Popup_Pause::OnClick_Home);
    if (auto* b = againBtn.Get()) b->onClick.AddListener(this, &Popup_Pause::OnClick_Again);
}

void Popup_Pause::OnShow() {
    UIPopup::OnShow();
    // Chapter 2, level 5 reads "2-5"; without a save manager the text keeps its earlier content.
    if (auto* save = Managers::Get<Manager_Save>(); save && levelTxt)
        levelTxt->SetText(std::to_string(save->Save.CurrentChapterIndex) + "-" +
                          std::to_string(save->Save.CurrentLevelIndex));
    SetMusic();
    SetSound();
}

void Popup_Pause::SetMusic() {
    UIItem* item = musicItem.Get();
    if (!item) return;
    engine::Ref<Popup_Pause> self(this);
    // This method runs again on every show and toggle, so the old listener has to be cleared. With
    // two listeners, one click would toggle twice and end where it began.
    Expansion::ClearAndAddListener(item->Get<engine::Button>(0), [self] {
        BattlePopups::PlayButton();
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->ToggleMusic();
        if (self) self->SetMusic();
    });
    SoundManager* sound = SoundManager::Instance.Get();
    // Read after the toggle, through the repeated call; with no sound manager the switch shows as
    // on.
    ShowSwitch(item, sound ? sound->IsMusicOn() : true);
}

void Popup_Pause::SetSound() {
    UIItem* item = soundItem.Get();
    if (!item) return;
    engine::Ref<Popup_Pause> self(this);
    // Same replace-and-redraw cycle as the music switch, with its own item and setting.
    Expansion::ClearAndAddListener(item->Get<engine::Button>(0), [self] {
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->ToggleSound();
        if (self) self->SetSound();
    });
    SoundManager* sound = SoundManager::Instance.Get();
    ShowSwitch(item, sound ? sound->IsSoundOn() : true);
}

void Popup_Pause::OnClick_Home() {
    BattlePopups::PlayButton();
    Hide();
    if (GM* gm = GM::Instance.Get()) gm->OnClick_BackHome();
}

void Popup_Pause::OnClick_Again() {
    BattlePopups::PlayButton();
    Hide();
    if (GM* gm = GM::Instance.Get()) gm->OnClick_ReStartGame();
}

}  // namespace JQ
