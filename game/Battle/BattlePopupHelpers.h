#pragma once
#include <functional>
#include <string>

namespace JQ::BattlePopups {

// The shared bits of the battle popups: the click sound and the rewarded advert (watched at
// once when there is no hub).
void PlayButton();
void ShowAd(std::function<void(bool)> done);

}  // namespace JQ::BattlePopups
