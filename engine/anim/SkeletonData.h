#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// A named moment of a clip, such as the frame an attack lands.
struct SkeletonEventData {
    std::string name;
    float time = 0;
    std::string value;  // optional payload
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    bool loop = false;                      // how the clip plays when a caller does not say
    std::vector<SkeletonEventData> events;  // by time
};

// The clip table of one skeleton id, authored as assets/skeletons/<id>.json:
//   {"id": "castle", "defaultAnimation": "zc",
//    "clips": {"zc": {"duration": 1.2, "loop": true},
//              "atk": {"duration": 0.6, "events": [{"name": "atk", "time": 0.35}]}}}
// This stands in for skeletal animation: timing, loops and events, no bones.
class SkeletonData {
public:
    std::string id;
    std::string defaultAnimation;
    std::vector<SkeletonClip> clips;  // file order

    const SkeletonClip* FindClip(const std::string& name) const;

    // Reads a clip table; problems are logged under "[Skeleton]" and the bad parts skipped.
    // Returns null when nothing usable is there.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::ordered_json& json, const std::string& id);
};

}  // namespace engine
