#include "JQ/Expansion/Expansion_Task.h"

#include <stdexcept>

namespace JQ {
namespace Expansion {

engine::Task<void> WaitUntilAsync(std::function<engine::Task<bool>()> factory,
                                  engine::CancellationToken token) {
    if (!factory) throw std::invalid_argument("WaitUntilAsync needs a factory");
    while (true) {
        // Awaited as a named task: g++ 12 miscompiles a co_await in this if condition.
        engine::Task<bool> poll = factory();
        bool done = co_await poll;
        if (done || token.IsCancellationRequested()) co_return;
        co_await engine::Delay(0.1, engine::TimeKind::Scaled, token);
    }
}

}  // namespace Expansion
}  // namespace JQ
