#pragma once

namespace Content {

// Registers the templates of the library and the prize wheel.
void RegisterLibraryPopupTemplates();

}  // namespace Content
