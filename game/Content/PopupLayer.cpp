#include "Content/PopupLayer.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Content {

namespace {

engine::SceneObject* StretchedContainer(const char* name, engine::SceneObject* parent) {
    engine::SceneObject* o = engine::CreateUIObject(name, parent);
    JQ::Expansion::SetAnchors(engine::GetRectTransform(o), JQ::AnchorsType::Stretch_Stretch, 0, 0, 0, 0);
    return o;
}

}  // namespace

void BuildPopupLayer(engine::SceneObject& root, JQ::JQ_Inspector& inspector) {
    engine::Runtime* rt = root.GetRuntime();
    engine::EventSystem::Ensure(*rt);

    engine::SceneObject* managerObj = rt->CreateObject("Manager_Popup", &root);
    auto* manager = managerObj->AddComponent<JQ::Manager_Popup>();

    engine::SceneObject* canvas = engine::CreateCanvasObject("PopupCanvas", PopupCanvasOrder, &root);
    manager->obj_root = canvas;
    manager->obj_active = StretchedContainer("Active", canvas);
    // Above the shown ones: a popup fading out stays in front and takes the touches meant for
    // what lies under it until it is gone.
    manager->obj_inactive = StretchedContainer("Inactive", canvas);
    inspector.popup = manager;
}

}  // namespace Content
