/*
 * Binds a badge to one notification node and mirrors its state. Enabling looks the node up by key,
 * attaches a listener and draws the current state; disabling detaches it. SetKey moves the binding
 * to another node, and _eventRegistered stops a second registration.
 */
#include "JQ/UI/UINotification.h"

#include <stdexcept>

#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UIItem.h"
#include "engine/core/Log.h"

namespace JQ {

namespace {

// Built the same way for adding and removing, so the listener can be found again without keeping a
// handle.
engine::ListenerKey ListenerOf(const UINotification* badge) {
    return engine::ListenerKey::Named(badge, "Refresh");
}

void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (auto* o = obj.Get()) o->SetActive(shown);
}

}  // namespace

UINotification::UINotification() : _notificaion(Managers::Get<Manager_Notificaion>()) {}

const std::vector<std::string>& UINotification::ValidKeys() {
    return Const::Notif_Keys;
}

void UINotification::OnEnable() {
    Register();
}

void UINotification::OnDisable() {
    Unregister();
}

UINotification& UINotification::SetKey(std::string newKey) {
    if (newKey == key) return *this;
    // Unregister works through the stored node, not the key, so the listener leaves the old node
    // before Register looks up the new one.
    Unregister();
    key = std::move(newKey);
    Register();
    return *this;
}

void UINotification::Register() {
    if (key.empty()) {
        SetShown(obj_animation, false);
        return;
    }
    if (_eventRegistered || !_notificaion) return;
    Notification* node = nullptr;
    try {
        node = &_notificaion->Find(key);
    } catch (const std::invalid_argument& e) {
        // A badge set up with a key outside the tree stays hidden.
        engine::Log::Warning(e.what());
        SetShown(obj_animation, false);
        return;
    }
    notification = node->weak_from_this();
    node->RemoveUpdateValueListener(ListenerOf(this));
    node->AddUpdateValueListener(ListenerOf(this),
                                 [self = engine::Ref<UINotification>(this)](Notification& n) {
                                     if (auto* badge = self.Get()) badge->Refresh(n);
                                 });
    // Draws the present state at once, without waiting for the listener to be called.
    Refresh(*node);
    _eventRegistered = true;
}

void UINotification::Unregister() {
    if (!_eventRegistered) return;
    _eventRegistered = false;
    if (auto node = notification.lock()) node->RemoveUpdateValueListener(ListenerOf(this));
}

void UINotification::Refresh(Notification& node) {
    const bool lit = node.Number() > 0;
    SetShown(obj_animation, lit);
    if (!lit) return;
    const auto type = static_cast<size_t>(node.Message().Type);
    // A negative type turns into a huge size_t and fails this test too. With no icon for the type,
    // the badge stays shown and its icons keep their current state.
    if (type >= itemIcons.size() || !itemIcons[type]) return;
    for (auto& icon : itemIcons)
        if (auto* c = icon.Get()) c->GetSceneObject()->SetActive(false);
    itemIcons[type]->GetSceneObject()->SetActive(true);
}

}  // namespace JQ
