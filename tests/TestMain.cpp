#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/task/TaskScheduler.h"
#include "tests/engine/core/TestWorld.h"

namespace {

// Puts the world back before and after every test, so no test sees what another left, and
// reports a test that leaves a runtime, objects or coroutine frames alive behind it.
class WorldPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { engine::test::ResetWorld(); }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        std::string left;
        if (engine::Runtime::Current()) left += " a running Runtime;";
        if (size_t n = engine::Object::LiveCount()) left += " " + std::to_string(n) + " live objects;";
        if (size_t n = engine::TaskScheduler::LiveFrames())
            left += " " + std::to_string(n) + " coroutine frames;";
        if (!left.empty()) {
            std::fprintf(stderr, "%s.%s left behind:%s\n", info.test_suite_name(), info.name(), left.c_str());
            ++leaks;
        }
        engine::test::ResetWorld();
    }
    int leaks = 0;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto* world = new WorldPerTest;  // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(world);
    int result = RUN_ALL_TESTS();
    if (world->leaks > 0) {
        std::fprintf(stderr, "%d tests left state behind them\n", world->leaks);
        return 1;
    }
    return result;
}
