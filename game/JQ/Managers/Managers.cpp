/*
 * Holds weak manager handles in a vector keyed by concrete class, so lookups are linear and order
 * is kept. Add and GetAll prune entries whose manager is gone, while Find just reads them as null.
 * A world reset empties the registry.
 */
#include "JQ/Managers/Managers.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace JQ {

ManagerHandle::ManagerHandle(IManager* manager) : _manager(manager) {
    if (!manager) return;
    auto* object = dynamic_cast<engine::Object*>(manager);
    if (!object) throw std::invalid_argument("[JQ] A manager must be an engine::Object");
    _object = engine::Ref<engine::Object>(object);
}

IManager* ManagerHandle::operator->() const {
    IManager* m = Get();
    if (!m) throw engine::MissingReferenceError("The manager behind this handle has been destroyed");
    return m;
}

std::vector<std::pair<std::type_index, ManagerHandle>>& Managers::Map() {
    // Built on first use, so it is ready even for a call made during static initialization.
    static std::vector<std::pair<std::type_index, ManagerHandle>> managers;
    return managers;
}

void Managers::DropGone() {
    std::erase_if(Map(), [](const auto& entry) { return !entry.second; });
}

void Managers::Add(IManager* manager) {
    if (!manager) return;
    ManagerHandle handle(manager);
    // Pruning first means a class whose manager died is re-added at the end, while replacing a
    // live manager keeps its place.
    DropGone();
    // Uses the object's dynamic class, and Find compares exactly, so asking for a base class finds
    // nothing.
    std::type_index key(typeid(*manager));
    for (auto& [k, m] : Map()) {
        if (k == key) {
            m = handle;
            return;
        }
    }
    Map().emplace_back(key, handle);
}

IManager* Managers::Find(const std::type_info& type) {
    std::type_index key(type);
    for (auto& [k, m] : Map())
        if (k == key) return m.Get();
    return nullptr;
}

std::vector<ManagerHandle> Managers::GetAll() {
    DropGone();
    std::vector<ManagerHandle> all;
    all.reserve(Map().size());
    for (auto& [k, m] : Map()) all.push_back(m);
    return all;
}

// Matches by class alone, so it drops the entry even when that holds another instance;
// RemoveInstance compares the object itself.
void Managers::Remove(IManager* manager) {
    if (!manager) return;
    std::type_index key(typeid(*manager));
    auto& map = Map();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->first == key) {
            map.erase(it);
            return;
        }
    }
}

void Managers::RemoveInstance(const ManagerHandle& manager) {
    std::erase_if(Map(), [&](const auto& entry) { return entry.second == manager; });
}

void Managers::RemoveAll() {
    Map().clear();
}

}  // namespace JQ

namespace JQ {
namespace {
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::Managers::RemoveAll", engine::World::Layer::Game, [] { Managers::RemoveAll(); });
}  // namespace
}  // namespace JQ
