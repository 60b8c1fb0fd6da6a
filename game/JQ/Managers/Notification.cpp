/*
 * Carries a changed number up the red-dot tree. SetValue stores it, refreshes the message and has
 * the parent Recount, which calls SetValue there in turn, up to the root; listeners run as that
 * recursion unwinds.
 */
#include "JQ/Managers/Notification.h"

#include "engine/core/Guard.h"

namespace JQ {

Notification& Notification::SetValue(bool value) {
    return SetValue(static_cast<int32_t>(value ? 1 : 0));
}

Notification& Notification::SetValue(int32_t num) {
    _number = num;
    RefreshType();
    if (Parent) Parent->Recount();
    // A snapshot: a listener may add or remove listeners.
    auto listeners = _onUpdateValue;
    for (auto& listener : listeners)
        engine::GuardedCall("a red-dot listener", [&] { listener.Invoke(*this); });
    return *this;
}

Notification& Notification::SetMessage(NotificationType type, std::string message, int32_t order) {
    _message = NotificationMessage(type, std::move(message), order);
    return *this;
}

void Notification::AddUpdateValueListener(engine::ListenerKey key, Listener listener) {
    if (listener) _onUpdateValue.emplace_back(std::move(key), std::move(listener));
}

void Notification::RemoveUpdateValueListener(const engine::ListenerKey& key) {
    for (auto it = _onUpdateValue.rbegin(); it != _onUpdateValue.rend(); ++it)
        if (it->Key() == key) {
            // A reverse iterator's base() lies one past its element, so stepping on first yields
            // the element itself.
            _onUpdateValue.erase(std::next(it).base());
            return;
        }
}

void Notification::RefreshType() {
    if (_children.empty() || _message.Order < 0) return;
    const Notification* best = nullptr;
    // Ties go to the earlier child: lit Orders 2, 5, 5 pick the second. With none lit the old
    // message stays.
    for (const Notification* child : _children)
        if (child->HasValue() && (!best || child->_message.Order > best->_message.Order)) best = child;
    if (best) _message = NotificationMessage(best->_message.Type, best->_message.Name, 0);
}

void Notification::Recount() {
    // Children at 3, 0 and -2 sum to 3, as unlit ones are left out.
    int32_t sum = 0;
    for (const Notification* child : _children)
        if (child->HasValue()) sum += child->_number;
    SetValue(sum);
}

}  // namespace JQ
