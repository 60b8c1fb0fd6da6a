#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "JQ/Managers/IManager.h"
#include "JQ/Managers/Managers.h"
#include "engine/scene/Component.h"

namespace JQ {

class Manager_Signal;
class Manager_BackgroundState;
class Manager_Pool;
class Manager_FloatText;
class Manager_UI;
class Manager_Popup;
class SoundManager;
class UITutorial;

// The composition root: builds the managers in their fixed order, registers them and drives
// their lifecycle. Lives on an object that survives every scene load.
class JQ_Inspector : public engine::Component {
public:
    // Scene-wired managers (set on the template before the root wakes).
    engine::Ref<Manager_BackgroundState> backgroundState;
    engine::Ref<Manager_Pool> pool;
    // The UI hub and the floating texts.
    engine::Ref<Manager_FloatText> floatText;
    engine::Ref<Manager_UI> ui;
    // The popup stack (initialised with the resource registry at start-up).
    engine::Ref<Manager_Popup> popup;
    // Music and effects: a scene component, initialised here but not a registered manager.
    engine::Ref<SoundManager> soundManager;
    // The tutorial overlay, wired with the scene; the root never reads it.
    engine::Ref<UITutorial> uiTutorial;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Weak: a manager destroyed under the root is skipped by the walks.
    const std::vector<ManagerHandle>& GetManagers() const { return _managers; }
    bool HasManagerList() const { return _hasManagers; }

private:
    // A scene-wired manager; an empty field ends start-up.
    template <class T>
    static T* Wired(const engine::Ref<T>& field, const char* name) {
        T* m = field.Get();
        if (!m) throw std::runtime_error(std::string("[JQ] JQ_Inspector.") + name + " is not set");
        return m;
    }

    template <class T, class... Args>
    T* Own(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = m.get();
        _owned.push_back(std::move(m));
        return raw;
    }

    template <void (IManager::*Step)()>
    void Walk();

    std::vector<ManagerHandle> _managers;
    bool _hasManagers = false;
    // Managers the root built itself (the rest are scene components). Freed newest first.
    std::vector<std::unique_ptr<IManager>> _owned;
    std::vector<ManagerHandle> _registered;

public:
    ~JQ_Inspector() override;
};

}  // namespace JQ
