#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JQ/Managers/NotificationMessage.h"
#include "engine/core/ListenerKey.h"

namespace JQ {

// One node of the red-dot tree. A parent's value is the sum of its lit children's values, so
// its dot shows whenever any dot below it does.
class Notification : public std::enable_shared_from_this<Notification> {
public:
    using Listener = std::function<void(Notification&)>;

    Notification(std::string key, std::string path, Notification* parent)
        : Key(std::move(key)), Path(std::move(path)), Parent(parent) {}

    const std::string Key;
    const std::string Path;
    Notification* const Parent;  // the tree owns every node for the manager's whole life

    int32_t Number() const { return _number; }
    const NotificationMessage& Message() const { return _message; }
    const std::vector<Notification*>& Children() const { return _children; }
    bool HasValue() const { return _number > 0; }

    // 1 for true, 0 for false.
    Notification& SetValue(bool value);
    // Stores the value, recounts every ancestor and then tells the listeners, root first.
    Notification& SetValue(int32_t num);
    // Replaces the message without telling anybody.
    Notification& SetMessage(NotificationType type, std::string message, int32_t order);

    // The same key added twice is registered twice; a removal takes away the latest one. A
    // listener whose owner is gone is skipped.
    void AddUpdateValueListener(engine::ListenerKey key, Listener listener);
    void RemoveUpdateValueListener(const engine::ListenerKey& key);
    size_t UpdateValueListenerCount() const { return _onUpdateValue.size(); }

private:
    friend class Manager_Notificaion;
    void RefreshType();
    void Recount();

    int32_t _number = 0;
    NotificationMessage _message{NotificationType::Red, "", 0};
    std::vector<Notification*> _children;
    std::vector<engine::Listener<Notification&>> _onUpdateValue;
};

}  // namespace JQ
