#include "JQ/Managers/Managers.h"

#include "engine/core/World.h"

namespace JQ {

std::vector<std::pair<std::type_index, IManager*>>& Managers::Map() {
    static std::vector<std::pair<std::type_index, IManager*>> managers;
    return managers;
}

void Managers::Add(IManager* manager) {
    if (!manager) return;
    std::type_index key(typeid(*manager));
    for (auto& [k, m] : Map()) {
        if (k == key) {
            m = manager;
            return;
        }
    }
    Map().emplace_back(key, manager);
}

IManager* Managers::Find(const std::type_info& type) {
    std::type_index key(type);
    for (auto& [k, m] : Map())
        if (k == key) return m;
    return nullptr;
}

std::vector<IManager*> Managers::GetAll() {
    std::vector<IManager*> all;
    all.reserve(Map().size());
    for (auto& [k, m] : Map()) all.push_back(m);
    return all;
}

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

void Managers::RemoveInstance(const IManager* manager) {
    std::erase_if(Map(), [manager](const auto& entry) { return entry.second == manager; });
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
