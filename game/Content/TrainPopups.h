#pragma once

namespace Content {

// Registers the templates of the training and pets screens.
void RegisterTrainPopupTemplates();

}  // namespace Content
