/*
 * Keeps a registry of world drawables and returns those of one runtime sorted for drawing.
 * Components enter it in Awake, and InDrawOrder removes dead references before it filters and
 * sorts.
 */
#include "engine/render/RendererComponent.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {
struct Registry {
    std::vector<Ref<RendererComponent>> items;
    std::vector<std::string> layers{"Default"};
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

Vector3 CameraView::ToScreen(Vector3 world) const {
    return Camera::WorldToScreen(world, position, orthographicSize);
}

float CameraView::PixelsPerUnit() const {
    // With a screen height of 1080 and a size of 5, the view is 10 units high and one unit covers
    // 108 pixels.
    return orthographicSize > 0 ? static_cast<float>(Screen::Height()) / (2 * orthographicSize) : 1;
}

void RendererComponent::Awake() {
    // A nonzero serial marks the component as registered, so a second Awake does not list it
    // twice.
    if (_serial == 0) {
        _serial = 1;
        R().items.emplace_back(this);
    }
}

std::vector<RendererComponent*> RendererComponent::InDrawOrder(Runtime& runtime) {
    auto& list = R().items;
    std::erase_if(list, [](const Ref<RendererComponent>& r) { return !r; });
    std::vector<RendererComponent*> out;
    for (auto& r : list) {
        RendererComponent* c = r.Get();
        if (c->GetSceneObject()->GetRuntime() != &runtime) continue;
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
        out.push_back(c);
    }
    // The sort must be stable: on equal layer and order, components keep their registration order.
    std::stable_sort(out.begin(), out.end(), [](RendererComponent* a, RendererComponent* b) {
        int la = SortingLayerIndex(a->sortingLayerName), lb = SortingLayerIndex(b->sortingLayerName);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void RendererComponent::SetSortingLayers(std::vector<std::string> names) {
    R().layers = std::move(names);
}

int RendererComponent::SortingLayerIndex(const std::string& name) {
    auto& l = R().layers;
    auto it = std::find(l.begin(), l.end(), name);
    // With layers "Back" and "Front", "Front" gives 1, while an unlisted "Default" gives 0 like
    // "Back".
    return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}

void RendererComponent::Reset() {
    // Restores the single "Default" layer and forgets the registered components.
    R() = Registry{};
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered = World::OnReset(
    "engine::RendererComponent::Reset", World::Layer::Engine, [] { RendererComponent::Reset(); });
}  // namespace
}  // namespace engine
