#pragma once

namespace JQ {

// The click effect of the shared dialogs' buttons ("Button" at volume 1 on the sound manager).
void PlayButtonSound();

}  // namespace JQ
