#pragma once
#include <string>
#include <vector>

namespace engine {

// The process-wide services (store, settings, clock, random streams, registries and caches)
// each register how to go back to their first state, and Reset() runs every one of them: a
// test, or a second game in one process, starts with nothing left over from the one before.
// Call it with no Runtime alive.
class World {
public:
    // Game caches are cleared before the engine services they may still read; the core
    // services (paths, settings, clock) go last.
    enum class Layer { Game, Engine, Core };

    static void Reset();

    // Registers one service's reset. Called from the service's own source file, at start-up,
    // so whatever holds the state is linked together with what forgets it. Answers true, to
    // initialise a namespace-scope flag.
    static bool OnReset(std::string name, Layer layer, void (*reset)());

    // What Reset() clears, in the order it does.
    static std::vector<std::string> Names();
};

}  // namespace engine
