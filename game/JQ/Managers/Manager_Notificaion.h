#pragma once
#include <map>
#include <memory>
#include <string>

#include "JQ/Managers/IManager.h"
#include "JQ/Managers/Notification.h"

namespace JQ {

// The red-dot tree: nodes addressed by "/"-joined paths below "root".
class Manager_Notificaion : public engine::Object, public IManager {
public:
    Manager_Notificaion();

    // The node at path, made with its missing ancestors on first use. A path must start at
    // "root"; anything else is a caller's mistake and throws.
    Notification& Find(const std::string& path);
    Notification& Root() { return *_rootNode; }

private:
    std::shared_ptr<Notification> _rootNode;
    std::map<std::string, std::shared_ptr<Notification>> _map;
};

}  // namespace JQ
