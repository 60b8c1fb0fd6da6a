/*
 * Keeps the object tree: an object owns its children and components, and the runtime owns the
 * roots. Reordering and reparenting move the owning pointer within or between those lists, report
 * the change through NoteTreeChange, and reparenting or switching an object also passes the new
 * active state down through ApplyActiveChange. Attach ties a component to its object and registers
 * it, which may run its first hooks at once.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/scene/RuntimeInternal.h"

namespace engine {

SceneObject::SceneObject(Runtime* runtime, std::string name_) : name(std::move(name_)), _runtime(runtime) {}

SceneObject::~SceneObject() {
    // Children first, then own components, so no component outlives the object it points at.
    _children.clear();
    _components.clear();
}

SceneObject* SceneObject::GetChild(size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _runtime->RootList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : RuntimeInternal::Roots(*_runtime);
    int from = SiblingIndex();
    if (from < 0) return;
    // Out-of-range indexes are clamped: among 3 siblings, the 1 << 30 from SetAsLastSibling
    // becomes 2.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    RuntimeInternal::NoteTreeChange(this);
    auto node = std::move(list[from]);
    list.erase(list.begin() + from);
    // The target counts positions after the removal: moving A to 2 in [A, B, C] leaves [B, C],
    // then gives [B, C, A].
    list.insert(list.begin() + to, std::move(node));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Takes the first child that matches each name and does not go back to try a namesake. An empty
// path gives this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& ch : cur->_children)
            if (ch->name == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

// The caller receives ownership, so dropping the result destroys the object; null means it was in
// neither list.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& list = _parent ? _parent->_children : RuntimeInternal::Roots(*_runtime);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            auto node = std::move(*it);
            list.erase(it);
            LinkParent(nullptr);
            return node;
        }
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent == this || (parent && parent->IsChildOf(this)))
        throw std::invalid_argument("A scene object cannot become a child of itself or its descendants");
    // Read while the old parent is still linked, to be written back under the new one.
    Vector3 worldPos = _transform.Position();
    float worldRot = _transform.RotationZ();
    RuntimeInternal::NoteTreeChange(this);
    auto node = DetachFromParent();
    if (!node) return;
    LinkParent(parent);
    // Noted a second time because NoteTreeChange climbs from the object, and the old tree, the new
    // one or both may be watched.
    RuntimeInternal::NoteTreeChange(this);
    if (parent) {
        parent->_children.push_back(std::move(node));
    } else {
        RuntimeInternal::Roots(*_runtime).push_back(std::move(node));
    }
    if (worldPositionStays) {
        _transform.SetPosition(worldPos);
        _transform.SetRotationZ(worldRot);
    }
    // Comes last because it runs hooks, which should find the object in its new place.
    RuntimeInternal::ApplyActiveChange(*_runtime, this, parent ? parent->_activeInHierarchy : true);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RuntimeInternal::NoteTreeChange(this);
    RuntimeInternal::ApplyActiveChange(*_runtime, this, _parent ? _parent->_activeInHierarchy : true);
}

namespace {
uint64_t g_hooksVersion = 0;
}  // namespace

uint64_t SceneObject::HooksVersion() {
    return g_hooksVersion;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_object = this;
    raw->_runtime = _runtime;
    // Counts only hook bits new to the object: adding 16 to 8 gives 24 and a new version, while a
    // second 16 changes nothing.
    if (raw->_hooks & ~_hooks) ++g_hooksVersion;
    _hooks |= raw->_hooks;
    _components.push_back(std::move(c));
    RuntimeInternal::NoteTreeChange(this);
    // Comes last because Awake and OnEnable may run inside it and need the object and runtime set.
    RuntimeInternal::RegisterComponent(*_runtime, raw);
}

}  // namespace engine
