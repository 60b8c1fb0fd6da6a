#pragma once

namespace engine::test {

// The one reset every test goes through (the test main calls it before and after each test):
// every process-wide service back to its first state, then the test defaults on top. A test
// that needs a second fresh world in the middle calls it too, with no Runtime alive.
void ResetWorld();

}  // namespace engine::test
