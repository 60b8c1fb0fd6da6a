#pragma once
#include <functional>

#include "engine/task/Task.h"

namespace JQ {
namespace Expansion {

// Polls factory() until it yields true, waiting 0.1 s of scaled game time between polls.
// Completes normally when the token is cancelled at a poll; a cancellation during a wait ends
// the task as cancelled. A missing factory throws std::invalid_argument.
engine::Task<void> WaitUntilAsync(std::function<engine::Task<bool>()> factory,
                                  engine::CancellationToken token = {});

}  // namespace Expansion
}  // namespace JQ
