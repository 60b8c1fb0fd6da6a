#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

struct RuntimeOptions {
    double fixedDeltaTime = 1.0 / 60.0;
};

// Work handed to the main thread from other threads; the frame runs it right after input.
// Held by shared pointer, so a thread that posts after the world is gone posts into nothing.
class PostQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(_mutex);
        _work.push_back(std::move(work));
    }
    std::vector<std::function<void()>> Take() {
        std::lock_guard lock(_mutex);
        return std::exchange(_work, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _work;
};

// Where an engine service plugs into the frame.
enum class FramePhase { Input, Physics, AfterTasks, Late, Render };

// The engine's world: objects, scenes, time and the frame loop. One frame:
// input, physics, first-frame hooks, per-frame hooks, tasks, tweens, late hooks, end of frame.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();
    // Grows with every change of place, activity, order or components in a tree holding a watched
    // component (a UI rectangle), in any world, so a cache of such a tree can tell it is stale.
    static uint64_t TreeVersion();

    void Step();

    // ---- objects
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds the template's tree under parent; the root is named "<name>(Clone)". The tree is
    // built inactive, so its components wake with their fields set.
    SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DontDestroyOnLoad(SceneObject* object);
    const std::vector<std::unique_ptr<SceneObject>>& RootList() const { return _roots; }
    // A root by name, or a path "root/child/...".
    SceneObject* Find(std::string_view path) const;
    template <class T>
    T* FindComponent() const {
        for (auto& r : _roots)
            if (auto* t = r->GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    // ---- scenes
    void RegisterScene(std::string name, std::function<void(Runtime&)> build);
    bool HasScene(const std::string& name) const { return _scenes.count(name) != 0; }
    // Takes effect at the end of the frame.
    void LoadScene(const std::string& name);
    void LoadSceneImmediate(const std::string& name);
    const std::string& ActiveSceneName() const { return _activeScene; }

    // ---- time (seconds)
    float DeltaTime() const { return static_cast<float>(_deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    float Time() const { return static_cast<float>(_time); }
    float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
    double TimeAsDouble() const { return _time; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    float FixedDeltaTime() const { return static_cast<float>(_options.fixedDeltaTime); }
    int64_t FrameCount() const { return _frameCount; }

    // ---- application events
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Quit as a player closing the game: quit hooks first, then teardown. Idempotent.
    void Quit();
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    bool HasShutDown() const { return _shutDown; }

    // ---- threads
    const std::shared_ptr<PostQueue>& MainThreadQueue() const { return _posted; }
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    // ---- services
    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);
    TaskScheduler& Tasks() { return _tasks; }
    size_t ComponentCount() const;

private:
    friend struct RuntimeInternal;
    template <class F>
    void Guard(F&& f);
    void RunSystems(FramePhase phase);
    void RunStarts();
    void DestroyTree(SceneObject* object);
    void ProcessDestroys();
    void Compact();
    void Teardown();

    RuntimeOptions _options;
    TaskScheduler _tasks;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Component*> _components;  // creation order; null where destroyed
    size_t _nullSlots = 0;
    // The components with a FixedUpdate, an Update and a LateUpdate, each in creation order, so
    // the frame does not step over the many without; null where destroyed, compacted with the rest.
    std::vector<Component*> _frameLists[3];
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<SceneObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::map<std::string, std::function<void(Runtime&)>> _scenes;
    std::string _activeScene;
    std::string _pendingScene;
    struct System {
        int id;
        FramePhase phase;
        // Shared, so a run holds it while the system list changes without copying the function.
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<System> _systems;
    ScratchLists<Ref<Component>> _componentLists;  // snapshots of active-state changes
    ScratchLists<Ref<SceneObject>> _objectLists;
    int _nextSystemId = 1;

    double _deltaTime = 0, _unscaledDeltaTime = 0, _time = 0, _unscaledTime = 0;
    float _timeScale = 1;
    int64_t _frameCount = 0;
    bool _quitRequested = false;
    bool _shutDown = false;
    bool _inTeardown = false;
    Runtime* _previous;
    std::shared_ptr<PostQueue> _posted = std::make_shared<PostQueue>();
    std::thread::id _mainThread = std::this_thread::get_id();
};

// Shorthands for the current runtime.
inline SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr) {
    return Runtime::Current()->CreateObject(std::move(name), parent);
}
inline void Destroy(SceneObject* o) {
    if (o) o->GetRuntime()->Destroy(o);
}

}  // namespace engine
