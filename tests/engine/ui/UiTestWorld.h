#pragma once
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::test {

// A fresh world with the UI registries, input and screen reset around it.
struct UiTestWorld {
    UiTestWorld() { ResetAll(); }
    ~UiTestWorld() { ResetAll(); }
    static void ResetAll() {
        Input::Reset();
        Screen::Reset();
    }
    Runtime runtime;
};

// A full-parent-sized rectangle helper: anchors, pivot, position and size in one call.
inline RectTransform* Place(SceneObject* o, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 pos,
                            Vector2 size) {
    auto* rt = o->GetComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// An image at a screen rectangle (lower-left corner and size) under parent.
inline Image* AddImage(SceneObject* parent, const std::string& name, Rect r, Color c = Color::White()) {
    SceneObject* o = CreateUIObject(name, parent);
    Place(o, {0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    auto* img = o->AddComponent<Image>();
    img->color = c;
    return img;
}

}  // namespace engine::test
