#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/RuntimeInternal.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
struct Registry {
    std::vector<Ref<Canvas>> canvases;
    uint64_t nextSerial = 1;
};
Registry& R() {
    static Registry r;
    return r;
}

void RefreshTree(SceneObject* o) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* rt = o->GetComponent<RectTransform>()) rt->Refresh();
    for (auto& c : o->Children()) RefreshTree(c.get());
}
}  // namespace

void Canvas::Awake() {
    if (!GetSceneObject()->GetComponent<RectTransform>()) GetSceneObject()->AddComponent<RectTransform>();
    if (_serial == 0) {
        _serial = R().nextSerial++;
        R().canvases.emplace_back(this);
    }
    EventSystem::Ensure(*GetSceneObject()->GetRuntime());
}

void Canvas::OnEnable() {
    // A canvas under an unwatched object comes and goes with it: the caches must hear of it.
    RuntimeInternal::NoteTreeChange(GetSceneObject());
    PlaceOnScreen();
}

void Canvas::OnDisable() {
    RuntimeInternal::NoteTreeChange(GetSceneObject());
}

const Canvas* Canvas::CachedRoot() const {
    if (_rootTree != Runtime::TreeVersion()) {
        _root = this;
        for (SceneObject* p = GetSceneObject()->Parent(); p; p = p->Parent())
            if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) _root = c;
        _rootTree = Runtime::TreeVersion();
    }
    return _root;
}

bool Canvas::IsRootCanvas() const {
    return CachedRoot() == this;
}

Canvas* Canvas::RootCanvas() {
    return const_cast<Canvas*>(CachedRoot());
}

float Canvas::ScaleFactor() const {
    return CachedRoot()->_scale;
}

int Canvas::EffectiveSortingOrder() const {
    if (IsRootCanvas() || overrideSorting) return sortingOrder;
    const Canvas* c = const_cast<Canvas*>(this)->RootCanvas();
    return c->sortingOrder;
}

void Canvas::PlaceOnScreen() {
    if (!IsRootCanvas()) return;
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    auto* scaler = GetSceneObject()->GetComponent<CanvasScaler>();
    _scale = scaler && scaler->Enabled() ? scaler->ComputeScale(sw, sh) : 1.0f;
    auto* rt = GetSceneObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Transform& t = GetTransform();
    Transform* parent = t.Parent();
    Vector3 ps = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    const Vector3 scale{div(_scale, ps.x), div(_scale, ps.y), 1};
    const Vector3 centreOnScreen{sw / 2, sh / 2, 0};
    const Vector3 local = parent ? parent->InverseTransformPoint(centreOnScreen) : centreOnScreen;
    const Vector2 centre{0.5f, 0.5f}, size{sw / _scale, sh / _scale};
    // Already where it belongs: the setters below would change nothing.
    if (t.localRotationZ == 0 && t.localScale == scale && t.localPosition == local &&
        rt->AnchorMin() == centre && rt->AnchorMax() == centre && rt->Pivot() == centre &&
        rt->SizeDelta() == size)
        return;
    rt->SetAnchors(centre, centre);
    rt->SetPivot(centre);
    rt->SetSizeDelta(size);
    t.localRotationZ = 0;
    t.localScale = scale;
    t.localPosition = local;  // SetPosition's answer
}

std::vector<Canvas*> Canvas::LayersInDrawOrder(Runtime& runtime) {
    auto& list = R().canvases;
    std::erase_if(list, [](const Ref<Canvas>& r) { return !r; });
    // The keys once per canvas, not once per comparison.
    struct Keyed {
        int layer, order;
        Canvas* canvas;
    };
    static std::vector<Keyed> keyed;
    keyed.clear();
    for (auto& r : list) {
        Canvas* c = r.Get();
        if (c->GetSceneObject()->GetRuntime() != &runtime) continue;
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
        if (c->IsLayer())
            keyed.push_back(
                {RendererComponent::SortingLayerIndex(c->sortingLayerName), c->EffectiveSortingOrder(), c});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.canvas);
    return out;
}

void Canvas::RefreshIfStale() {
    // A refresh only carries changed rectangles down (direct moves of a Transform are taken as
    // they stand), so with no rectangle and no tree changed it would leave everything as it is.
    if (_freshShape == RectTransform::ShapeVersion() && _freshTree == Runtime::TreeVersion()) return;
    RefreshTree(GetSceneObject());
    _freshShape = RectTransform::ShapeVersion();
    _freshTree = Runtime::TreeVersion();
}

void Canvas::RebuildLayout() {
    if (_layoutTree != Runtime::TreeVersion()) {
        LayoutRebuilder::CollectNodes(GetSceneObject()->GetComponent<RectTransform>(), _layout);
        _layoutTree = Runtime::TreeVersion();
    }
    LayoutRebuilder::RebuildNodes(_layout);
}

void Canvas::RefreshAll(Runtime& runtime) {
    for (Canvas* c : LayersInDrawOrder(runtime)) {
        if (!c->IsRootCanvas()) continue;
        c->PlaceOnScreen();
        c->RefreshIfStale();
    }
}

void Canvas::UpdateAll(Runtime& runtime) {
    for (Canvas* c : LayersInDrawOrder(runtime)) {
        if (!c->IsRootCanvas()) continue;
        c->PlaceOnScreen();
        c->RefreshIfStale();
        c->RebuildLayout();
        c->RefreshIfStale();
    }
}

void Canvas::Reset() {
    R() = Registry{};
}

SceneObject* CreateCanvasObject(std::string name, int sortingOrder, SceneObject* parent) {
    SceneObject* o = CreateUIObject(std::move(name), parent);
    o->AddComponent<CanvasScaler>();
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    if (parent) c->overrideSorting = true;
    o->AddComponent<GraphicRaycaster>();
    return o;
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Canvas::Reset", World::Layer::Engine, [] { Canvas::Reset(); });
}  // namespace
}  // namespace engine
