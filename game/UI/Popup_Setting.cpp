/*
 * Draws the music and sound switches from the state held by SoundManager and flips that state on a
 * tap. Nothing is cached here: a tap toggles the manager, then SetMusic or SetSound reads it back
 * and redraws.
 */
#include "UI/Popup_Setting.h"

#include "Battle/SoundManager.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/UIItem.h"

namespace JQ {

namespace {

// The switch's two looks after the state it now has.
void ShowState(UIItem* item, bool on) {
    // Exactly one look is active at a time; a look missing on the item is skipped.
    if (!item) return;
    if (engine::SceneObject* o = item->Get<engine::SceneObject>(0)) o->SetActive(on);
    if (engine::SceneObject* o = item->Get<engine::SceneObject>(1)) o->SetActive(!on);
}

}  // namespace

void Popup_Setting::OnShow() {
    UIPopup::OnShow();
    SetMusic();
    SetSound();
}

void Popup_Setting::SetMusic() {
    UIItem* item = musicItem.Get();
    if (!item) return;
    // The setter runs at every show and after every tap, so the listener is replaced; adding it
    // again would toggle twice per tap.
    Expansion::ClearAndAddListener(item->Get<engine::Button>(0), this, &Popup_Setting::OnClick_Music);
    SoundManager* sound = SoundManager::Instance.Get();
    // Without a sound manager the switch shows as off.
    ShowState(item, sound && sound->IsMusicOn());
}

void Popup_Setting::SetSound() {
    UIItem* item = soundItem.Get();
    if (!item) return;
    Expansion::ClearAndAddListener(item->Get<engine::Button>(0), this, &Popup_Setting::OnClick_Sound);
    SoundManager* sound = SoundManager::Instance.Get();
    ShowState(item, sound && sound->IsSoundOn());
}

void Popup_Setting::OnClick_Music() {
    Manager_UI::PlayEffect("Button");
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->ToggleMusic();
    SetMusic();
}

void Popup_Setting::OnClick_Sound() {
    Manager_UI::PlayEffect("Button");
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->ToggleSound();
    SetSound();
}

void Popup_Setting::OnClick_Language() {
    Manager_UI::PlayEffect("Button");
    if (Manager_Popup* popups = PopupManager()) popups->Show(PopupKey::Popup_Language);
}

}  // namespace JQ
