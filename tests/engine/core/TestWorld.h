#pragma once
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace engine::test {

// The one reset every test goes through (the test main calls it before and after each test):
// every process-wide service back to its first state, then the test defaults on top. A test
// that needs a second fresh world in the middle calls it too, with no Runtime alive.
void ResetWorld();

// Plays the frames that cover s seconds of the runtime's fixed steps (at least one frame).
void RunFor(Runtime& runtime, double seconds);
// Plays frames until done() holds; a test failure naming `what` after maxSeconds.
bool RunUntil(Runtime& runtime, const std::function<bool()>& done, const std::string& what,
              double maxSeconds = 5);

}  // namespace engine::test
