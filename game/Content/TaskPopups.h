#pragma once

namespace Content {

// Registers the templates of the task board and the seven-day calendar.
void RegisterTaskPopupTemplates();

}  // namespace Content
