#pragma once

namespace Content {

// Registers the templates of the idle reward, the currency top-up, the settings and the
// language list.
void RegisterSettingsPopupTemplates();

}  // namespace Content
