/*
 * Reads the CPU the calling thread is on and can take one CPU out of that thread's affinity mask,
 * on Linux only; elsewhere it reports -1 and changes nothing.
 */
#include "engine/core/CpuPlacement.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace engine {

int CpuPlacement::Current() {
#if defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

void CpuPlacement::Avoid(int cpu) {
#if defined(__linux__)
    if (cpu < 0 || cpu >= CPU_SETSIZE) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed) != 0) return;
    // Clearing the last allowed CPU would leave an empty mask.
    if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(cpu, &allowed);
    pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
#else
    (void)cpu;
#endif
}

}  // namespace engine
