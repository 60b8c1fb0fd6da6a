/*
 * Checks that CpuPlacement::Avoid takes one CPU out of the calling thread's affinity mask, by
 * comparing the mask before and after the call.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <thread>

#include "engine/core/CpuPlacement.h"

namespace {

// Reads the mask of the calling thread, so it has to be called inside the thread under test.
cpu_set_t Allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(pthread_self(), sizeof set, &set);
    return set;
}

// Each case runs on a thread of its own, so the test process keeps its CPUs.
TEST(CpuPlacementTest, AvoidLeavesOnlyTheOtherAllowedCpus) {
    std::thread([] {
        const cpu_set_t before = Allowed();
        const int cpu = engine::CpuPlacement::Current();
        // A failed ASSERT returns from the lambda only; the thread still ends and is joined.
        ASSERT_GE(cpu, 0);
        engine::CpuPlacement::Avoid(cpu);
        const cpu_set_t after = Allowed();
        if (CPU_COUNT(&before) < 2) {
            EXPECT_TRUE(CPU_EQUAL(&before, &after)) << "the only CPU stays allowed";
            return;
        }
        EXPECT_FALSE(CPU_ISSET(cpu, &after));
        EXPECT_EQ(CPU_COUNT(&after), CPU_COUNT(&before) - 1);
    }).join();
}

TEST(CpuPlacementTest, AvoidOfNoCpuOrAnUnknownOneChangesNothing) {
    std::thread([] {
        const cpu_set_t before = Allowed();
        // Valid numbers run from 0 to CPU_SETSIZE - 1, so these lie just below, just above and
        // well above the range.
        for (int cpu : {-1, CPU_SETSIZE, CPU_SETSIZE + 5}) {
            engine::CpuPlacement::Avoid(cpu);
            const cpu_set_t after = Allowed();
            EXPECT_TRUE(CPU_EQUAL(&before, &after)) << cpu;
        }
    }).join();
}

}  // namespace
