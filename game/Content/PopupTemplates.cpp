#include "Content/PopupLayer.h"

namespace Content {

void RegisterPopupTemplates() {}

}  // namespace Content
