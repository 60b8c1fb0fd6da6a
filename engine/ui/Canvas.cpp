#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstring>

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
// A layer's sort keys: sorting layer, then sorting order; ties keep creation order.
struct Keyed {
    int layer, order;
    Canvas* canvas;
    bool operator==(const Keyed&) const = default;
};

struct Registry {
    std::vector<Ref<Canvas>> canvases;
    uint64_t nextSerial = 1;
    // The keys of the last sort and its answer: the same keys in the same order sort the same.
    std::vector<Keyed> keyed, lastKeyed;
    std::vector<Canvas*> lastOrder;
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

bool Canvas::StillOnScreen() const {
    const ScreenPlacementMemo& m = _onScreen;
    if (!m.valid || m.tree != Runtime::TreeVersion()) return false;
    if (m.width != Screen::Width() || m.height != Screen::Height()) return false;
    // The tree is the same, so the scaler and the rectangle are the ones found then.
    if (m.scaler) {
        const CanvasScaler& c = *m.scaler;
        if (c.Enabled() != m.scalerOn || static_cast<int>(c.uiScaleMode) != m.scaleMode ||
            std::memcmp(&c.referenceResolution, &m.reference, sizeof(Vector2)) != 0 ||
            std::memcmp(&c.matchWidthOrHeight, &m.match, sizeof(float)) != 0 ||
            std::memcmp(&c.scaleFactor, &m.factor, sizeof(float)) != 0)
            return false;
    }
    if (!LocalPlacement::Of(GetTransform()).Same(m.own)) return false;
    // Its rectangle changes only through setters, which count every change in the shape version.
    if (m.shape != RectTransform::ShapeVersion()) {
        const RectTransform& r = *m.rect;
        const Vector2 own[] = {r.AnchorMin(), r.AnchorMax(), r.Pivot(), r.SizeDelta()};
        const Vector2 left[] = {m.anchorMin, m.anchorMax, m.pivot, m.sizeDelta};
        if (std::memcmp(own, left, sizeof(own)) != 0) return false;
    }
    // The objects above may change unseen by the tree's count: their values are read afresh.
    size_t k = 0;
    for (const SceneObject* o = GetSceneObject()->Parent(); o; o = o->Parent(), ++k)
        if (k == m.above.size() || !LocalPlacement::Of(o->GetTransform()).Same(m.above[k])) return false;
    return k == m.above.size();
}

void Canvas::RememberScreenPlacement(CanvasScaler* scaler, RectTransform* rect, int width, int height) {
    ScreenPlacementMemo& m = _onScreen;
    m.tree = Runtime::TreeVersion();
    m.width = width;
    m.height = height;
    m.scaler = scaler;
    m.rect = rect;
    if (scaler) {
        m.scalerOn = scaler->Enabled();
        m.scaleMode = static_cast<int>(scaler->uiScaleMode);
        m.reference = scaler->referenceResolution;
        m.match = scaler->matchWidthOrHeight;
        m.factor = scaler->scaleFactor;
    }
    m.own = LocalPlacement::Of(GetTransform());
    m.anchorMin = rect->AnchorMin();
    m.anchorMax = rect->AnchorMax();
    m.pivot = rect->Pivot();
    m.sizeDelta = rect->SizeDelta();
    m.shape = RectTransform::ShapeVersion();
    m.above.clear();
    for (const SceneObject* o = GetSceneObject()->Parent(); o; o = o->Parent())
        m.above.push_back(LocalPlacement::Of(o->GetTransform()));
    m.valid = true;
}

void Canvas::PlaceOnScreen() {
    if (!IsRootCanvas()) return;
    // Same screen, scaler and chain above, and the canvas left as it was: the same answer again.
    if (StillOnScreen()) return;
    _onScreen.valid = false;
    const int width = Screen::Width(), height = Screen::Height();
    float sw = static_cast<float>(width), sh = static_cast<float>(height);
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
    if (!(t.localRotationZ == 0 && t.localScale == scale && t.localPosition == local &&
          rt->AnchorMin() == centre && rt->AnchorMax() == centre && rt->Pivot() == centre &&
          rt->SizeDelta() == size)) {
        rt->SetAnchors(centre, centre);
        rt->SetPivot(centre);
        rt->SetSizeDelta(size);
        t.localRotationZ = 0;
        t.localScale = scale;
        t.localPosition = local;  // SetPosition's answer
    }
    RememberScreenPlacement(scaler, rt, width, height);
}

std::vector<Canvas*> Canvas::LayersInDrawOrder(Runtime& runtime) {
    auto& list = R().canvases;
    // The keys once per canvas, not once per comparison; gone canvases leave the list on the way.
    std::vector<Keyed>& keyed = R().keyed;
    keyed.clear();
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Canvas* c = list[i].Get();
        if (!c) continue;
        if (kept != i) list[kept] = list[i];
        ++kept;
        if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
        if (c->GetSceneObject()->GetRuntime() != &runtime) continue;
        // A layer is a root canvas or one overriding the sorting: its own order counts.
        if (c->CachedRoot() != c && !c->overrideSorting) continue;
        keyed.push_back({RendererComponent::SortingLayerIndex(c->sortingLayerName), c->sortingOrder, c});
    }
    list.resize(kept);
    if (keyed == R().lastKeyed) return R().lastOrder;
    R().lastKeyed = keyed;
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    });
    std::vector<Canvas*>& out = R().lastOrder;
    out.clear();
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
