#include "JQ/Expansion/Expansion_Signal.h"

namespace JQ {
namespace Expansion {

engine::Ref<Manager_Signal> _signal;

void ForgetSignalBus(Manager_Signal* bus) {
    if (_signal.Get() == bus) _signal.Reset();
}

}  // namespace Expansion
}  // namespace JQ
