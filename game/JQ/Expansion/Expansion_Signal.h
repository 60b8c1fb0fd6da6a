#pragma once
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"

namespace JQ {
namespace Expansion {

// The bus found on first use; looked up again while none is registered.
extern Manager_Signal* _signal;

// Called by the bus as it goes away, so the cache never outlives it.
void ForgetSignalBus(Manager_Signal* bus);

template <class T>
void Fire(T signal) {
    if (!_signal) _signal = Managers::Get<Manager_Signal>();
    if (_signal) _signal->Fire<T>(std::move(signal));
}

}  // namespace Expansion
}  // namespace JQ
