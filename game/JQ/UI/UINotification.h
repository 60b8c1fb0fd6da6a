#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

class Manager_Notificaion;
class Notification;
class UIItem;

// A red-dot badge bound to one path of the red-dot tree: shown while the node is lit, with the
// icon of the node's notification type.
class UINotification : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::SceneObject> obj_animation;
    // One icon per notification type, by the type's value.
    std::vector<engine::Ref<UIItem>> itemIcons;

    UINotification();

    UINotification& SetKey(std::string newKey);
    const std::string& Key() const { return key; }
    bool IsRegistered() const { return _eventRegistered; }
    // The bound node; null before the badge first registered or once the tree is gone.
    Notification* BoundNode() const { return notification.lock().get(); }

    void OnEnable() override;
    void OnDisable() override;

    // The keys the editor offers, and whether the chosen one can be used.
    static const std::vector<std::string>& ValidKeys();
    bool IsValidKey() const { return !key.empty(); }

private:
    void Register();
    void Unregister();
    void Refresh(Notification& node);

    std::weak_ptr<Notification> notification;
    engine::Ref<Manager_Notificaion> _notificaion;
    bool _eventRegistered = false;
};

}  // namespace JQ
