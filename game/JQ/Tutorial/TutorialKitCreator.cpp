/*
 * Keeps one static table from full type name to factory and calls the matching factory on each
 * lookup; a world reset at the game layer empties the table.
 */
#include "JQ/Tutorial/TutorialKitCreator.h"

#include "engine/core/World.h"

namespace JQ {

std::map<std::string, TutorialKitCreator::Factory>& TutorialKitCreator::Types() {
    // Built on first use, so a Register call made during static initialisation still finds a
    // constructed map.
    static std::map<std::string, Factory> types;
    return types;
}

std::unique_ptr<ITutorialKit> TutorialKitCreator::Get(const std::string& tutorialKey) {
    auto it = Types().find(KitPrefix + tutorialKey);
    if (it == Types().end() || !it->second) return nullptr;
    return it->second();
}

void TutorialKitCreator::Register(const std::string& typeName, Factory factory) {
    Types()[typeName] = std::move(factory);
}

void TutorialKitCreator::Reset() {
    Types().clear();
}

}  // namespace JQ

namespace JQ {
namespace {
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::TutorialKitCreator::Reset", engine::World::Layer::Game, [] { TutorialKitCreator::Reset(); });
}  // namespace
}  // namespace JQ
