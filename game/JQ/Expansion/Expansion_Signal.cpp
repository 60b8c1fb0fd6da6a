/*
 * Holds the cached signal bus that Fire uses, and empties it when ForgetSignalBus is given that
 * bus or the world's Game layer resets.
 */
#include "JQ/Expansion/Expansion_Signal.h"

#include "engine/core/World.h"

namespace JQ {
namespace Expansion {

engine::Ref<Manager_Signal> _signal;

void ForgetSignalBus(Manager_Signal* bus) {
    if (_signal.Get() == bus) _signal.Reset();
}

}  // namespace Expansion
}  // namespace JQ

namespace JQ {
namespace {
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::Expansion::_signal", engine::World::Layer::Game, [] { Expansion::_signal = nullptr; });
}  // namespace
}  // namespace JQ
