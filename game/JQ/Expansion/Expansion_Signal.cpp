#include "JQ/Expansion/Expansion_Signal.h"

namespace JQ {
namespace Expansion {

Manager_Signal* _signal = nullptr;

void ForgetSignalBus(Manager_Signal* bus) {
    if (_signal == bus) _signal = nullptr;
}

}  // namespace Expansion
}  // namespace JQ
