#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "JQ/Managers/IManager.h"
#include "JQ/UI/IPopup.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

class Manager_ResourceAsset;

// The popup stack. One instance per key, made from the template whose resource id is the key's
// name on its first show and kept for reuse after it hides; the popup shown last is drawn on top.
// Every show and hide is announced with Signal_PopupShow / Signal_PopupHide (the key's name).
class Manager_Popup : public engine::Component, public IManager {
public:
    static inline const std::string POPUP_PATH = "Popup/";

    // ---- editor fields: the layer's root, the container of shown popups, of hidden ones.
    engine::Ref<engine::SceneObject> obj_root;
    engine::Ref<engine::SceneObject> obj_active;
    engine::Ref<engine::SceneObject> obj_inactive;

    // Returns itself, so the root can register it in the same step.
    Manager_Popup* Init(Manager_ResourceAsset* resourceAsset);
    Manager_ResourceAsset* ResourceAsset() const;

    bool HasActiveCount() const { return !_activeList.empty(); }

    // Shows the popup of key (a shown one is returned untouched) and returns its component of
    // type T. A missing template, or one without a popup component, throws before any list
    // changes; a component of another type than T throws after the show.
    template <class T>
    T* Show(PopupKey key, bool isInitActive = true) {
        engine::Component* c = ShowPopup(key, isInitActive);
        T* t = dynamic_cast<T*>(c);
        if (!t) throw std::logic_error("[Popup] " + KeyName(key) + " does not carry the component asked for");
        return t;
    }
    void Show(PopupKey key) { ShowPopup(key, true); }
    // Start the hide (or removal) and return at once; the rest follows the hide animation.
    void Hide(PopupKey key);
    void HideAll();
    void Remove(PopupKey key);
    void RemoveAll();

    // Keys of the shown popups, bottom first, and of the kept hidden ones.
    std::vector<PopupKey> ActiveKeys() const;
    std::vector<PopupKey> InactiveKeys() const;
    bool IsShown(PopupKey key) const;

    static std::string KeyName(PopupKey key);
    // Lets taps reach the popup or not (a hiding popup takes none).
    static void SetTakesInput(engine::SceneObject* obj, bool takesInput);

private:
    struct Entry {
        PopupKey key = PopupKey::None;
        engine::Ref<engine::Component> component;
        IPopup* Get() const;
    };

    engine::Component* ShowPopup(PopupKey key, bool isInitActive);
    Entry Create(PopupKey key, bool isInitActive);
    static engine::Task<void> HideRoutine(engine::Ref<Manager_Popup> self, Entry entry, uint64_t serial);
    static engine::Task<void> RemoveRoutine(engine::Ref<Manager_Popup> self, Entry entry);
    // Drops entries whose popup was destroyed behind the manager's back.
    void Prune();

    std::vector<Entry> _activeList;
    std::vector<Entry> _inactiveList;
    engine::Ref<Manager_ResourceAsset> _resourceAsset;
    // Bumped by every show, hide and removal of a key, so a hide that a later call overtook
    // leaves the popup alone when its animation ends.
    std::map<PopupKey, uint64_t> _serial;
    uint64_t _nextSerial = 0;
};

}  // namespace JQ
