#pragma once
#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
}

namespace JQ {

// A summary of the battle's state: purses, castle health, the units alive with their positions,
// kills and stars. Two runs with the same seed and inputs give the same digest; any difference in
// an outcome shows as a different one.
class BattleDigest {
public:
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    int soldiersAlive = 0;
    int monstersAlive = 0;

    // Reads the live battle (GM::Instance, Castle::Instance and the units under field).
    static BattleDigest Of(const engine::SceneObject* field);
    std::string ToString() const;

    void Mix(int64_t v);
    void Mix(float v);  // rounded to 1/10000, so the digest does not hang on the last bit
};

}  // namespace JQ
