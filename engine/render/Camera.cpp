/*
 * Converts points between world units, screen pixels and viewport fractions, and finds the camera
 * in use. Awake puts each camera into a shared list, from which Main picks and which Reset
 * empties. The conversions read the Screen size at each call, so the same point maps differently
 * after a resize.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> c;
    return c;
}
}  // namespace

void Camera::Awake() {
    // _serial serves as the mark for being listed, so a repeated Awake adds no second entry.
    if (_serial == 0) {
        _serial = 1;
        Cameras().emplace_back(this);
    }
}

Camera* Camera::Main() {
    auto& list = Cameras();
    // Must come before the loop, which uses each camera without a null check.
    std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
    Runtime* rt = Runtime::Current();
    Camera* first = nullptr;
    for (auto& r : list) {
        Camera* c = r.Get();
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
        // The list is shared by all runtimes, so cameras of another one are skipped; with no
        // current runtime, none are filtered out.
        if (rt && c->GetSceneObject()->GetRuntime() != rt) continue;
        if (c->GetSceneObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::Reset() {
    Cameras().clear();
}

float Camera::Aspect() const {
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height())
                                : 1;
}

float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? static_cast<float>(Screen::Height()) / (2 * orthographicSize) : 1;
}

Vector3 Camera::WorldToScreen(Vector3 w, Vector3 cam, float size) {
    // With a height of 750 and a size of 5, one unit is 750 / 10 = 75 pixels. On a screen 1334
    // wide, a point 2 units right of the camera lands at x = 150 + 667 = 817.
    float ppu = size > 0 ? static_cast<float>(Screen::Height()) / (2 * size) : 1;
    return {(w.x - cam.x) * ppu + static_cast<float>(Screen::Width()) / 2,
            (w.y - cam.y) * ppu + static_cast<float>(Screen::Height()) / 2, w.z - cam.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return WorldToScreen(w, GetTransform().Position(), orthographicSize);
}

// Undoes WorldToScreen in reverse order, taking off half the screen before the scale: x 817 gives
// 150 / 75 = 2 units right of the camera.
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector3 cam = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {(s.x - static_cast<float>(Screen::Width()) / 2) / ppu + cam.x,
            (s.y - static_cast<float>(Screen::Height()) / 2) / ppu + cam.y, cam.z + s.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 s = WorldToScreenPoint(w);
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    // A screen without width or height gives 0 on that axis instead of a division by zero.
    return {sw > 0 ? s.x / sw : 0, sh > 0 ? s.y / sh : 0, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return ScreenToWorldPoint(
        {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z});
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Camera::Reset", World::Layer::Engine, [] { Camera::Reset(); });
}  // namespace
}  // namespace engine
