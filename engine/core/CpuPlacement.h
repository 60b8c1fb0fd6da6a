#pragma once

namespace engine {

// Where threads run. A thread started to work beside its caller is put on the caller's CPU at
// first and may stay there for milliseconds, so the two take turns instead of running together.
class CpuPlacement {
public:
    // The CPU the calling thread runs on now; -1 when the system does not say.
    static int Current();
    // Keeps the calling thread off `cpu` when another CPU is allowed to it; otherwise, or for
    // cpu < 0, changes nothing.
    static void Avoid(int cpu);
};

}  // namespace engine
