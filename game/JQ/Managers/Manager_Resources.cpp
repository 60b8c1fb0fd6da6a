/*
 * Holds the two path caches as function-local statics, which are built on first use whatever the
 * order of static initialisation, and has the world reset empty them.
 */
#include "JQ/Managers/Manager_Resources.h"

#include "engine/core/World.h"

namespace JQ {

std::map<std::string, engine::Asset>& Manager_Resources::_map() {
    static std::map<std::string, engine::Asset> map;
    return map;
}

std::map<std::string, std::vector<engine::Asset>>& Manager_Resources::_mapArray() {
    static std::map<std::string, std::vector<engine::Asset>> map;
    return map;
}

void Manager_Resources::Unload(const std::string&) {}

void Manager_Resources::Reset() {
    _map().clear();
    _mapArray().clear();
}

}  // namespace JQ

namespace JQ {
namespace {
// The flag itself is not read; its initialiser is what performs the registration.
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::Manager_Resources::Reset", engine::World::Layer::Game, [] { Manager_Resources::Reset(); });
}  // namespace
}  // namespace JQ
