/*
 * Rebuilds the draw list from scratch for one runtime: screen size first, then world renderers,
 * then canvas layers. Canvases are refreshed before they are walked, so the walk emits their
 * updated state.
 */
#include "engine/window/SceneRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine {

void SceneRenderer::Build(Runtime& runtime, DrawList& list) {
    list.Clear(Screen::Width(), Screen::Height());
    CameraView view;
    // The main camera may belong to another runtime; then the default view and the list's own
    // clear colour stay in use.
    if (Camera* cam = Camera::Main(); cam && cam->GetSceneObject()->GetRuntime() == &runtime) {
        view.position = cam->GetTransform().Position();
        view.orthographicSize = cam->orthographicSize;
        list.clearColor = cam->backgroundColor;
    }
    for (RendererComponent* r : RendererComponent::InDrawOrder(runtime)) r->Emit(list, view);
    Canvas::RefreshAll(runtime);
    for (Canvas* layer : Canvas::LayersInDrawOrder(runtime))
        CanvasWalker::Walk(*layer, [&](Graphic& g, const UiWalkState& s) { g.Emit(list, s); });
}

}  // namespace engine
