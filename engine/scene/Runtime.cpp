/*
 * Owns the root objects and drives the frame: Step advances the clocks, runs systems, posted work,
 * hooks and tasks in a fixed order, then carries out queued destroys and a pending scene load.
 * Components are listed by raw pointer in creation order. Unregistering one nulls its entry
 * instead of erasing it, so the indexes of a running hook loop keep their meaning, and Compact
 * closes the gaps once Step's hook loops are done. Code that goes on after a hook reads its Ref
 * handles again, because a hook may free objects and components.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/RuntimeInternal.h"

namespace engine {

namespace {
Runtime*& CurrentRuntime() {
    static Runtime* current = nullptr;
    return current;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(options), _previous(CurrentRuntime()) {
    CurrentRuntime() = this;
}

Runtime::~Runtime() {
    Teardown();
    // Comes after Teardown, so destroy hooks that call Current() still get this world if it was
    // the current one.
    if (CurrentRuntime() == this) CurrentRuntime() = _previous;
}

Runtime* Runtime::Current() {
    return CurrentRuntime();
}

template <class F>
void Runtime::Guard(F&& f) {
    GuardedCall("a component hook", std::forward<F>(f));
}

// ---- objects ----------------------------------------------------------------------------------

SceneObject* Runtime::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(this, std::move(name));
    SceneObject* raw = obj.get();
    raw->LinkParent(parent);
    // Set directly instead of through ApplyActiveChange, as a new object has no components to
    // wake.
    raw->_activeInHierarchy = parent ? parent->_activeInHierarchy : true;
    if (parent)
        parent->_children.push_back(std::move(obj));
    else
        _roots.push_back(std::move(obj));
    RuntimeInternal::NoteTreeChange(raw);
    return raw;
}

SceneObject* Runtime::Instantiate(const Template& tmpl, SceneObject* parent) {
    SceneObject* root = CreateObject(tmpl.name + "(Clone)", parent);
    // With both flags down, RegisterComponent wakes nothing during build, and children made under
    // the root start inactive too. SetActive then wakes the tree in one pass, provided the
    // template and the parent are active.
    root->_activeSelf = false;
    root->_activeInHierarchy = false;
    if (tmpl.build) tmpl.build(*root);
    root->SetActive(tmpl.active);
    return root;
}

namespace {
constexpr uint8_t kFrameHooks[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
}  // namespace

void RuntimeInternal::RegisterComponent(Runtime& rt, Component* c) {
    c->_slot = rt._components.size();
    rt._components.push_back(c);
    for (int k = 0; k < 3; ++k)
        if (c->_hooks & kFrameHooks[k]) {
            c->_frameSlots[k] = rt._frameLists[k].size();
            rt._frameLists[k].push_back(c);
        }
    // Comes last because Awake may add or destroy components, and by then the lists and slots must
    // already include this one.
    if (c->_object->_activeInHierarchy) WakeAndEnable(rt, c);
}

void RuntimeInternal::UnregisterComponent(Runtime& rt, Component* c) {
    if (c->_slot < rt._components.size() && rt._components[c->_slot] == c) {
        rt._components[c->_slot] = nullptr;
        ++rt._nullSlots;
    }
    for (int k = 0; k < 3; ++k) {
        auto& list = rt._frameLists[k];
        // A component without hook k keeps slot 0, which may belong to another component, so the
        // pointer must match before the entry is nulled.
        if (c->_frameSlots[k] < list.size() && list[c->_frameSlots[k]] == c)
            list[c->_frameSlots[k]] = nullptr;
    }
}

// Awake comes first, even for a disabled component; OnEnable also needs the component enabled, its
// object active and no destroy requested. Each flag is set before its hook, so if Awake switches
// the component off and on again, the nested call delivers OnEnable and the outer one sees _live
// and skips it.
void RuntimeInternal::WakeAndEnable(Runtime& rt, Component* c) {
    Ref<Component> ref(c);
    if (!c->_awoken) {
        c->_awoken = true;
        rt.Guard([&] { c->Awake(); });
        if (!ref) return;
    }
    if (c->_enabled && !c->_live && c->_object->_activeInHierarchy && !c->_destroyRequested) {
        c->_live = true;
        rt.Guard([&] { c->OnEnable(); });
        // Start waits for RunStarts. A component disabled and enabled again before then is queued
        // twice, and RunStarts drops the second entry because _started is set.
        if (ref && !c->_started) rt._pendingStart.push_back(ref);
    }
}

void RuntimeInternal::DisableComponent(Runtime& rt, Component* c) {
    // Keeps OnDisable paired with OnEnable: a component that never went live gets neither.
    if (!c->_live) return;
    c->_live = false;
    rt.Guard([&] { c->OnDisable(); });
}

void RuntimeInternal::ApplyActiveChange(Runtime& rt, SceneObject* object, bool parentActive) {
    bool now = parentActive && object->_activeSelf;
    // Stops where the effective state stays the same. A child with _activeSelf off is inactive
    // whatever its parent does, so its whole subtree is left alone.
    if (now == object->_activeInHierarchy) return;
    object->_activeInHierarchy = now;
    // Snapshot: hooks may add components or children (and change other objects meanwhile, so
    // each change takes its own list from the spares).
    std::vector<Ref<Component>> comps = rt._componentLists.Take();
    for (auto& c : object->_components) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        if (now)
            WakeAndEnable(rt, c);
        else
            DisableComponent(rt, c);
    }
    rt._componentLists.Give(std::move(comps));
    std::vector<Ref<SceneObject>> kids = rt._objectLists.Take();
    for (auto& ch : object->_children) kids.emplace_back(ch.get());
    // A child that a hook moved elsewhere already got its state from SetParent, so the parent is
    // checked again.
    for (auto& k : kids)
        if (SceneObject* ch = k.Get(); ch && ch->_parent == object) ApplyActiveChange(rt, ch, now);
    rt._objectLists.Give(std::move(kids));
}

std::vector<std::unique_ptr<SceneObject>>& RuntimeInternal::Roots(Runtime& rt) {
    return rt._roots;
}

namespace {
uint64_t g_treeVersion = 0;
}  // namespace

// Stops at the first watched object on the way up, so one call adds at most 1 however many
// watchers lie above.
void RuntimeInternal::NoteTreeChange(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->_parent)
        if (o->_hooks & kHookTreeWatch) {
            ++g_treeVersion;
            return;
        }
}

uint64_t Runtime::TreeVersion() {
    return g_treeVersion;
}

// Only marks and queues: the object stays usable until ProcessDestroys runs, and the flag turns a
// repeated request into a no-op.
void Runtime::Destroy(SceneObject* object) {
    if (!object || object->_destroyRequested) return;
    object->_destroyRequested = true;
    RuntimeInternal::NoteTreeChange(object);
    _destroyObjects.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->_destroyRequested) return;
    component->_destroyRequested = true;
    RuntimeInternal::NoteTreeChange(component->_object);
    _destroyComponents.emplace_back(component);
}

void Runtime::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    object->_destroyRequested = true;
    DestroyTree(object);
}

void Runtime::DestroyTree(SceneObject* object) {
    Ref<SceneObject> ref(object);
    RuntimeInternal::NoteTreeChange(object);
    // Disable hooks for the whole tree, then destroy hooks, then free it.
    std::vector<Ref<Component>> all;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->_destroyRequested = true;
        for (auto& c : o->_components) all.emplace_back(c.get());
        // Pushed in reverse so the stack pops children in list order: with children A and B, the
        // list gets the object's components, then those of A's whole subtree, then B's.
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& r : all)
        if (Component* c = r.Get()) RuntimeInternal::DisableComponent(*this, c);
    for (auto& r : all) {
        Component* c = r.Get();
        if (c && c->_awoken) {
            // Cleared before the hook, so a destroy entered again from inside OnDestroy does not
            // deliver it twice.
            c->_awoken = false;
            Guard([&] { c->OnDestroy(); });
        }
    }
    if (SceneObject* o = ref.Get()) {
        o->_activeInHierarchy = false;
        // The node takes over ownership, so the object has left its parent's list before its
        // destructor runs and frees the rest of the subtree.
        auto node = o->DetachFromParent();
        node.reset();
    }
}

void Runtime::ProcessDestroys() {
    // Destroy hooks may destroy more; loop until nothing is queued.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        // Moved out first, so a Destroy call from a hook fills the emptied queue and not the list
        // being walked; the outer loop then picks it up.
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c) continue;
            RuntimeInternal::DisableComponent(*this, c);
            if (c->_awoken) {
                c->_awoken = false;
                Guard([&] { c->OnDestroy(); });
            }
            // OnDestroy may have freed the component already, which would leave c dangling.
            if (!r) continue;
            auto& list = c->_object->_components;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                // Must precede the erase, which frees c.
                RuntimeInternal::NoteTreeChange(c->_object);
                list.erase(it);
            }
        }
        auto objs = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) DestroyTree(o);
    }
}

void Runtime::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // LoadSceneImmediate checks the flag on roots alone, so a child is first moved to root level,
    // keeping its world position and rotation.
    if (object->_parent) object->SetParent(nullptr, true);
    object->_dontDestroyOnLoad = true;
}

SceneObject* Runtime::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : _roots) {
        if (r->name != first || r->_destroyRequested) continue;
        if (slash == std::string_view::npos) return r.get();
        // For "a/b/c" a root named a is asked for "b/c"; if it has no such child, the search goes
        // on, since roots may share a name.
        if (auto* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

size_t Runtime::ComponentCount() const {
    return _components.size() - _nullSlots;
}

void Runtime::Compact() {
    // Whatever is nulled in a frame list is nulled in _components too, so this one count speaks
    // for all the lists.
    if (_nullSlots == 0) return;
    size_t w = 0;
    // Live entries slide down in creation order and their slots follow: [A, null, C] becomes [A,
    // C], and C's slot goes from 2 to 1.
    for (size_t r = 0; r < _components.size(); ++r) {
        if (Component* c = _components[r]) {
            c->_slot = w;
            _components[w++] = c;
        }
    }
    _components.resize(w);
    _nullSlots = 0;
    for (int k = 0; k < 3; ++k) {
        auto& list = _frameLists[k];
        w = 0;
        for (size_t r = 0; r < list.size(); ++r)
            if (Component* c = list[r]) {
                c->_frameSlots[k] = w;
                list[w++] = c;
            }
        list.resize(w);
    }
}

// ---- scenes ----------------------------------------------------------------------------------

void Runtime::RegisterScene(std::string name, std::function<void(Runtime&)> build) {
    _scenes[std::move(name)] = std::move(build);
}

void Runtime::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return;
    }
    // A later call in the same frame replaces the name, so only the last scene asked for is
    // loaded.
    _pendingScene = name;
}

void Runtime::LoadSceneImmediate(const std::string& name) {
    auto it = _scenes.find(name);
    if (it == _scenes.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
        return;
    }
    // Gathered first because DestroyTree takes entries out of _roots, and as handles because a
    // destroy hook may free another root.
    std::vector<Ref<SceneObject>> doomed;
    for (auto& r : _roots)
        if (!r->_dontDestroyOnLoad) doomed.emplace_back(r.get());
    for (auto& d : doomed)
        if (SceneObject* o = d.Get()) DestroyTree(o);
    ProcessDestroys();
    _activeScene = name;
    // Copied, so a build that registers the same scene name again does not replace the function
    // while it runs.
    auto build = it->second;
    Guard([&] { build(*this); });
}

// ---- frame ---------------------------------------------------------------------------------

int Runtime::AddSystem(FramePhase phase, std::function<void()> fn) {
    int id = _nextSystemId++;
    _systems.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Runtime::RemoveSystem(int id) {
    std::erase_if(_systems, [id](const System& s) { return s.id == id; });
}

void Runtime::RunSystems(FramePhase phase) {
    // The size is read again on each turn, so a system added by another one for the same phase
    // still runs in this pass.
    for (size_t i = 0; i < _systems.size(); ++i) {
        if (_systems[i].phase != phase) continue;
        std::shared_ptr<std::function<void()>> fn = _systems[i].fn;
        Guard(*fn);
    }
}

void Runtime::RunStarts() {
    // Components enabled during this phase start in it too.
    while (!_pendingStart.empty()) {
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& r : pending) {
            Component* c = r.Get();
            // Skips components destroyed, already started or disabled since they were queued; a
            // disabled one is queued again when it is next enabled.
            if (!c || c->_started || !c->_live) continue;
            c->_started = true;
            Guard([&] { c->Start(); });
        }
    }
}

void Runtime::Step() {
    if (_shutDown) return;
    ++_frameCount;
    // Time moves by a fixed amount, not by a clock: with a step of 1/60 and a scale of 0.5, _time
    // grows by 1/120 and _unscaledTime by 1/60.
    _unscaledDeltaTime = _options.fixedDeltaTime;
    _deltaTime = _options.fixedDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;

    RunSystems(FramePhase::Input);
    // Take empties the queue, so work posted by this work waits for the next frame.
    for (auto& work : _posted->Take()) GuardedCall("work posted from another thread", work);
    _tasks.DrainReady();
    // At scale 0 physics and FixedUpdate stop, while Update still runs with a delta of 0.
    if (_timeScale > 0) {
        RunSystems(FramePhase::Physics);
        // Indexed up to the length taken first: components the hooks add are left to later passes.
        const auto& fixed = _frameLists[0];
        for (size_t i = 0, n = fixed.size(); i < n; ++i)
            if (Component* c = fixed[i]; c && c->_started && c->_live) Guard([c] { c->FixedUpdate(); });
    }
    // Between the two loops, so a component enabled earlier in the frame gets its first Update now
    // but its first FixedUpdate no sooner than the next frame.
    RunStarts();
    const auto& update = _frameLists[1];
    for (size_t i = 0, n = update.size(); i < n; ++i)
        if (Component* c = update[i]; c && c->_started && c->_live) Guard([c] { c->Update(); });
    _tasks.RunFrame(_deltaTime, _unscaledDeltaTime);
    RunSystems(FramePhase::AfterTasks);
    const auto& late = _frameLists[2];
    for (size_t i = 0, n = late.size(); i < n; ++i)
        if (Component* c = late[i]; c && c->_started && c->_live) Guard([c] { c->LateUpdate(); });
    RunSystems(FramePhase::Late);
    // End of frame.
    _tasks.RunEndOfFrame();
    ProcessDestroys();
    if (!_pendingScene.empty()) {
        std::string scene = std::move(_pendingScene);
        // Cleared before the build runs, so a LoadScene call inside it is kept for the next frame.
        _pendingScene.clear();
        LoadSceneImmediate(scene);
    }
    // None of Step's hook loops is running here, so entries may change index.
    Compact();
    RunSystems(FramePhase::Render);
}

// ---- application events -------------------------------------------------------------------------

void Runtime::SendApplicationPause(bool paused) {
    // Taken before the loop, so components that the hooks add are not notified.
    size_t n = _components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && c->_live) Guard([&] { c->OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
    size_t n = _components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && c->_live) Guard([&] { c->OnApplicationFocus(focused); });
}

void Runtime::Quit() {
    if (_shutDown) return;
    size_t n = _components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && c->_live) Guard([c] { c->OnApplicationQuit(); });
    Teardown();
}

void Runtime::Teardown() {
    if (_shutDown) return;
    // Set before any hook runs, so Step or Quit called from a destroy hook returns at once.
    _shutDown = true;
    _inTeardown = true;
    ProcessDestroys();
    // Tests the list afresh each time, so roots created by destroy hooks are torn down too.
    while (!_roots.empty()) {
        SceneObject* last = _roots.back().get();
        DestroyTree(last);
        ProcessDestroys();
    }
    _tasks.Shutdown();
    _components.clear();
    for (auto& list : _frameLists) list.clear();
    _pendingStart.clear();
    _systems.clear();
    _inTeardown = false;
}

}  // namespace engine
