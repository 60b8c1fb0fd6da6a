/*
 * Opens and closes popups, keeping shown ones on the active list and hidden ones on the inactive
 * list. ShowPopup reuses a hidden popup or creates one from its template; Hide and Remove take it
 * off the active list at once and leave the rest to a coroutine that waits for the animation. Each
 * show, hide and remove takes a new serial for its key, by which an overtaken hide notices that it
 * must stop. Init has to supply the resource asset before a popup can be created.
 */
#include "JQ/Managers/Scene/Manager_Popup.h"

#include <algorithm>

#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Signal.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace JQ {

// The entry refers to the component, so a destroyed popup gives nullptr here rather than a
// dangling interface pointer.
IPopup* Manager_Popup::Entry::Get() const {
    engine::Component* c = component.Get();
    return c ? dynamic_cast<IPopup*>(c) : nullptr;
}

std::string Manager_Popup::KeyName(PopupKey key) {
    return std::string(engine::EnumName(key));
}

Manager_ResourceAsset* Manager_Popup::ResourceAsset() const {
    return _resourceAsset.Get();
}

// Empties both lists but destroys no popup object.
Manager_Popup* Manager_Popup::Init(Manager_ResourceAsset* resourceAsset) {
    _resourceAsset = resourceAsset;
    _activeList.clear();
    _inactiveList.clear();
    return this;
}

// An object waiting to be destroyed can still have a live component, so both conditions are
// checked; otherwise ShowPopup could reuse a popup that is about to vanish.
void Manager_Popup::Prune() {
    auto gone = [](const Entry& e) {
        return !e.component || e.component->GetSceneObject()->IsDestroyRequested();
    };
    std::erase_if(_activeList, gone);
    std::erase_if(_inactiveList, gone);
}

// Throws when the template, the parent or the popup component is missing. ShowPopup lists the
// entry only after this returns, so a failed creation leaves no entry behind.
Manager_Popup::Entry Manager_Popup::Create(PopupKey key, bool isInitActive) {
    std::string name = KeyName(key);
    auto tmpl = _resourceAsset ? _resourceAsset->Get<engine::Template>(name) : nullptr;
    if (!tmpl) throw std::runtime_error("[Popup] No template for " + name);
    if (!obj_active) throw std::runtime_error("[Popup] Manager_Popup.obj_active is not set");
    // The shared template stays as registered; only this copy takes the flag.
    engine::Template copyOf = *tmpl;
    copyOf.active = isInitActive;
    engine::SceneObject* obj = GetSceneObject()->GetRuntime()->Instantiate(copyOf, obj_active.Get());
    auto* popup = obj->GetComponent<IPopup>();
    if (!popup) {
        // Without this the unusable copy would stay in the scene under obj_active.
        GetSceneObject()->GetRuntime()->DestroyImmediate(obj);
        throw std::runtime_error("[Popup] The template " + name + " has no popup component");
    }
    popup->SetKey(key);
    popup->SetObj(obj);
    return Entry{key, engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(popup))};
}

// A popup already on the active list is returned as it is: no OnShow, no animation, no signal and
// no move to the front.
engine::Component* Manager_Popup::ShowPopup(PopupKey key, bool isInitActive) {
    Prune();
    auto same = [key](const Entry& e) { return e.key == key; };
    if (auto it = std::find_if(_activeList.begin(), _activeList.end(), same); it != _activeList.end())
        return it->component.Get();

    Entry entry;
    if (auto it = std::find_if(_inactiveList.begin(), _inactiveList.end(), same); it != _inactiveList.end()) {
        entry = *it;
        _inactiveList.erase(it);
    } else {
        entry = Create(key, isInitActive);
    }
    // Overtakes a hide of this key that is still animating: if that hide took serial 4, this show
    // stores 5, and HideRoutine then leaves the popup alone.
    _serial[key] = ++_nextSerial;

    IPopup* popup = entry.Get();
    engine::SceneObject* obj = popup->Obj();
    obj->SetParent(obj_active.Get(), false);
    obj->SetAsLastSibling();
    Expansion::ResetTransform(obj->GetTransform());
    Expansion::SetAnchors(Expansion::TryGetCompontent<engine::RectTransform>(obj),
                          AnchorsType::Stretch_Stretch, 0, 0, 0, 0);
    // Listed before OnShow runs, so a call to IsShown or Hide from there already finds the popup.
    _activeList.push_back(entry);
    // A reused popup still has the input block that Hide put on it.
    SetTakesInput(obj, true);
    obj->SetActive(isInitActive);
    popup->OnShow();
    // With isInitActive false the popup stays inactive and unanimated, yet it counts as shown and
    // OnShow and the signal still happen.
    if (isInitActive) popup->ShowAnimation().Forget();
    Expansion::Fire(Signal_PopupShow(KeyName(key)));
    return entry.component.Get();
}

void Manager_Popup::Hide(PopupKey key) {
    auto it =
        std::find_if(_activeList.begin(), _activeList.end(), [key](const Entry& e) { return e.key == key; });
    if (it == _activeList.end()) return;
    Entry entry = *it;
    _activeList.erase(it);
    IPopup* popup = entry.Get();
    if (!popup) return;
    // A hiding popup is still drawn while it animates, but a tap must no longer reach it.
    SetTakesInput(popup->Obj(), false);
    if (obj_inactive) popup->Obj()->SetParent(obj_inactive.Get(), true);
    // Listed as inactive before the animation ends, so a ShowPopup in the meantime takes this
    // object back instead of creating a second one.
    _inactiveList.push_back(entry);
    uint64_t serial = _serial[key] = ++_nextSerial;
    HideRoutine(engine::Ref<Manager_Popup>(this), entry, serial).Forget();
}

// The entry is taken by value and the manager as a Ref because the list entry is already erased
// and the manager may be destroyed during the wait.
engine::Task<void> Manager_Popup::HideRoutine(engine::Ref<Manager_Popup> self, Entry entry, uint64_t serial) {
    co_await entry.Get()->HideAnimation();
    // Fetched again after the wait, since the popup may have been destroyed meanwhile.
    IPopup* popup = entry.Get();
    if (!popup)
        throw engine::MissingReferenceError("[Popup] " + KeyName(entry.key) + " was destroyed while hiding");
    // A show (or another hide) since this one started owns the popup now.
    if (self && self->_serial[entry.key] != serial) co_return;
    popup->Obj()->SetActive(false);
    popup->OnHide();
    Expansion::Fire(Signal_PopupHide(KeyName(entry.key)));
}

// Unlike Hide, this puts the entry on no list, so a ShowPopup during the closing animation creates
// a fresh copy while the old one plays out.
void Manager_Popup::Remove(PopupKey key) {
    auto it =
        std::find_if(_activeList.begin(), _activeList.end(), [key](const Entry& e) { return e.key == key; });
    if (it == _activeList.end()) return;
    Entry entry = *it;
    _activeList.erase(it);
    _serial[key] = ++_nextSerial;
    if (!entry.Get()) return;
    SetTakesInput(entry.Get()->Obj(), false);
    RemoveRoutine(engine::Ref<Manager_Popup>(this), entry).Forget();
}

engine::Task<void> Manager_Popup::RemoveRoutine(engine::Ref<Manager_Popup> self, Entry entry) {
    (void)self;
    // No serial check follows: the entry is on neither list, so a later show cannot take this
    // object back.
    co_await entry.Get()->HideAnimation();
    IPopup* popup = entry.Get();
    if (!popup)
        throw engine::MissingReferenceError("[Popup] " + KeyName(entry.key) +
                                            " was destroyed while removing");
    // Called before Destroy so the popup can still use its object.
    popup->OnRemove();
    engine::SceneObject* obj = popup->Obj();
    obj->GetRuntime()->Destroy(obj);
    Expansion::Fire(Signal_PopupHide(KeyName(entry.key)));
}

// A popup without a CanvasGroup needs no change to take input, so a group is added only to block
// it; the next show then switches that group back on.
void Manager_Popup::SetTakesInput(engine::SceneObject* obj, bool takesInput) {
    if (!obj) return;
    auto* group = obj->GetComponent<engine::CanvasGroup>();
    if (!group) {
        if (takesInput) return;
        group = obj->AddComponent<engine::CanvasGroup>();
    }
    group->blocksRaycasts = takesInput;
    group->interactable = takesInput;
}

void Manager_Popup::HideAll() {
    // Topmost first; each hide leaves the list before its animation, and a popup's own OnHide
    // may change the list, so the index is kept in range.
    for (int i = static_cast<int>(_activeList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_activeList.size())) continue;
        Hide(_activeList[i].key);
    }
}

void Manager_Popup::RemoveAll() {
    for (int i = static_cast<int>(_activeList.size()) - 1; i >= 0; --i) {
        // If the list shrinks from three entries to one during the first removal, index 1 is
        // skipped and index 0 is still handled.
        if (i >= static_cast<int>(_activeList.size())) continue;
        Remove(_activeList[i].key);
    }
}

// The last key is the topmost popup, as ShowPopup both appends the entry and makes the object the
// last sibling. Entries of destroyed popups remain until the next ShowPopup prunes them.
std::vector<PopupKey> Manager_Popup::ActiveKeys() const {
    std::vector<PopupKey> out;
    for (const auto& e : _activeList) out.push_back(e.key);
    return out;
}

std::vector<PopupKey> Manager_Popup::InactiveKeys() const {
    std::vector<PopupKey> out;
    for (const auto& e : _inactiveList) out.push_back(e.key);
    return out;
}

// Turns false as soon as Hide or Remove takes the entry off the list, even while the popup is
// still animating out.
bool Manager_Popup::IsShown(PopupKey key) const {
    return std::any_of(_activeList.begin(), _activeList.end(),
                       [key](const Entry& e) { return e.key == key; });
}

}  // namespace JQ
