/*
 * Plays the shared click effect, or nothing without a sound manager.
 */
#include "UI/PopupSound.h"

#include "Battle/SoundManager.h"

namespace JQ {

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX("Button", 1);
}

}  // namespace JQ
