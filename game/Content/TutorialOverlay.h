#pragma once
#include "engine/scene/SceneObject.h"

namespace JQ {
class JQ_Inspector;
}

namespace Content {

// The tutorial overlay under the root, as the scene editor would hold it: its own top canvas
// with a hidden overlay (mask, any-click catcher, dialog box). Wires the root's uiTutorial.
void BuildTutorialOverlay(engine::SceneObject& root, JQ::JQ_Inspector& inspector);

}  // namespace Content
