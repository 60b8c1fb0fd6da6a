#pragma once
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"

namespace JQ {
namespace Expansion {

// The bus found on first use; looked up again while none is registered. Weak, so it reads as
// empty once the bus is gone.
extern engine::Ref<Manager_Signal> _signal;

// Drops the cached bus when it is this one (a test replacing the bus it registered).
void ForgetSignalBus(Manager_Signal* bus);

template <class T>
void Fire(T signal) {
    if (!_signal) _signal = Managers::Get<Manager_Signal>();
    if (Manager_Signal* bus = _signal.Get()) bus->Fire<T>(std::move(signal));
}

}  // namespace Expansion
}  // namespace JQ
