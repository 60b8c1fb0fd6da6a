#pragma once

namespace engine {
class SceneObject;
}
namespace JQ {
class JQ_Inspector;
}

namespace Content {

// Drawing order of the popup canvas: above the screens' own canvases.
inline constexpr int PopupCanvasOrder = 100;

// The popup layer on the root, as the scene editor holds it: a canvas with the container of
// shown popups under the container of hiding ones, and Manager_Popup wired to the root.
void BuildPopupLayer(engine::SceneObject& root, JQ::JQ_Inspector& inspector);

// Registers the shared dialogs' templates (message dialogs, loading overlay).
void RegisterPopupTemplates();

}  // namespace Content
