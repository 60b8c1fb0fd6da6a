#pragma once
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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

}  // namespace engine::test
