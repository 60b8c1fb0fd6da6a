#include "UI/PopupSound.h"

namespace JQ {

void PlayButtonSound() {
    // SoundManager::Instance->PlaySFX("Button", 1) once the sound manager is on main; until then
    // the dialogs' buttons are silent.
}

}  // namespace JQ
