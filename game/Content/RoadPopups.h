#pragma once

namespace Content {

// Registers the templates of the level map, the level preview and the squad selection.
void RegisterRoadPopupTemplates();

}  // namespace Content
