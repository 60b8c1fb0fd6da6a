/*
 * Gives the popups a click sound, dropped when there is no sound manager, and a rewarded advert.
 */
#include "Battle/BattlePopupHelpers.h"

#include "Battle/SoundManager.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"

namespace JQ::BattlePopups {

void PlayButton() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX("Button", 1);
}

// Without a UI manager, done runs before this returns, so callers must be ready for that.
void ShowAd(std::function<void(bool)> done) {
    if (auto* ui = Managers::Get<Manager_UI>())
        ui->ShowAd(std::move(done));
    else
        done(true);
}

}  // namespace JQ::BattlePopups
