/*
 * Builds the tree on demand: Find cuts a path at its last slash, resolves the parent by recursion
 * and links the new node under it.
 */
#include "JQ/Managers/Manager_Notificaion.h"

#include <stdexcept>

namespace JQ {

Manager_Notificaion::Manager_Notificaion()
    : _rootNode(std::make_shared<Notification>("root", "root", nullptr)) {
    _map.emplace("root", _rootNode);
}

Notification& Manager_Notificaion::Find(const std::string& path) {
    if (auto it = _map.find(path); it != _map.end()) return *it->second;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        throw std::invalid_argument("[Notification] A red-dot path must start at root: \"" + path + "\"");
    // Resolved before the node is made, so a path outside root throws without leaving nodes
    // behind. The recursion ends at the seeded "root".
    Notification& parent = Find(path.substr(0, slash));
    auto node = std::make_shared<Notification>(path.substr(slash + 1), path, &parent);
    parent._children.push_back(node.get());
    _map.emplace(path, node);
    return *node;
}

}  // namespace JQ
