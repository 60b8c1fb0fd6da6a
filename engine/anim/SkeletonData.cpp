/*
 * Turns parsed JSON into a clip table and finds clips in it by name. A table without a clips
 * object gives null, while a bad clip or event is left out and the rest still loads.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

const SkeletonClip* SkeletonData::FindClip(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::ordered_json& json,
                                                     const std::string& id) {
    auto warn = [&id](const std::string& what) { Log::Warning("[Skeleton] " + id + ": " + what); };
    if (!json.is_object() || !json.contains("clips") || !json["clips"].is_object()) {
        warn("the clip table has no \"clips\" object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // An id in the file wins over the caller's; one that is not a string makes value() throw,
    // which Parse in SkeletonLibrary.cpp catches.
    data->id = json.value("id", id);
    if (json.contains("defaultAnimation") && json["defaultAnimation"].is_string())
        data->defaultAnimation = json["defaultAnimation"].get<std::string>();
    for (const auto& [name, c] : json["clips"].items()) {
        if (!c.is_object() || !c.contains("duration") || !c["duration"].is_number()) {
            warn("clip \"" + name + "\" has no duration and is skipped");
            continue;
        }
        SkeletonClip clip;
        clip.name = name;
        clip.duration = c["duration"].get<float>();
        // Negated so that NaN is refused too. Zero passes: playback then fires the clip's events
        // and its completion together.
        if (!(clip.duration >= 0)) {
            warn("clip \"" + name + "\" has a negative duration and is skipped");
            continue;
        }
        if (c.contains("loop") && c["loop"].is_boolean()) clip.loop = c["loop"].get<bool>();
        if (c.contains("events") && c["events"].is_array()) {
            for (const auto& e : c["events"]) {
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") ||
                    !e["time"].is_number()) {
                    warn("clip \"" + name + "\" has an event without name or time");
                    continue;
                }
                SkeletonEventData ev;
                ev.name = e["name"].get<std::string>();
                // An event past the end moves onto it: with duration 0.6, a time of 0.9 becomes
                // 0.6, which playback still reaches.
                ev.time = std::clamp(e["time"].get<float>(), 0.0f, clip.duration);
                if (e.contains("value") && e["value"].is_string()) ev.value = e["value"].get<std::string>();
                clip.events.push_back(std::move(ev));
            }
            // SkeletonAnimation::Play walks events in stored order, so they must be sorted; stable
            // keeps file order for equal times.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        data->clips.push_back(std::move(clip));
    }
    return data;
}

}  // namespace engine
