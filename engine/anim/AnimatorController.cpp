/*
 * Reads animator controllers from JSON, answers lookups by name and keeps loaded controllers in a
 * process-wide cache. Get checks the cache, then parses the file through FromJson, which reads
 * clips before states and states before transitions because each step checks names against the one
 * before. The Find methods return pointers into the controller's vectors, so those must not change
 * while an animator plays it.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Holds the first value before the first key and the last value after the last one, and expects
// keys in ascending time. Keys (0, 0.8) and (0.25, 1) give 0.9 at 0.125. No keys give 0.
float AnimationCurve::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].first) {
            auto [t0, v0] = keys[i - 1];
            auto [t1, v1] = keys[i];
            // Keeps a zero or negative gap between keys out of the division below.
            if (t1 <= t0) return v1;
            return v0 + (v1 - v0) * (time - t0) / (t1 - t0);
        }
    }
    return keys.back().second;
}

// As in the other two lookups, the first match wins when a name occurs twice, and null means none.
const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Handles bad input at two levels: nameless states and parameters, and transitions to unknown
// states, are dropped one by one, while a wrongly typed value inside the try throws and discards
// the whole controller.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::ordered_json& json,
                                                                 const std::string& id) {
    auto warn = [&id](const std::string& what) { Log::Warning("[Animator] " + id + ": " + what); };
    if (!json.is_object()) {
        warn("the controller is not a JSON object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->id = json.value("id", id);
    try {
        if (json.contains("clips") && json["clips"].is_object()) {
            for (const auto& [name, j] : json["clips"].items()) {
                AnimationClip clip;
                clip.name = name;
                // A negative length becomes 0, which the animator treats as already played
                // through.
                clip.length = std::max(0.0f, j.value("length", 0.0f));
                clip.loop = j.value("loop", false);
                if (j.contains("curves") && j["curves"].is_object()) {
                    for (const auto& [prop, keys] : j["curves"].items()) {
                        AnimationCurve curve{prop, {}};
                        for (const auto& k : keys)
                            if (k.is_array() && k.size() == 2)
                                curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
                        // Sample relies on this order. The sort is stable, so keys at the same
                        // time keep their written order and form a jump: with (0, 0), (0.5, 1),
                        // (0.5, 3) the value is 1 at 0.5 and 3 right after.
                        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
                        clip.curves.push_back(std::move(curve));
                    }
                }
                c->clips.push_back(std::move(clip));
            }
        }
        if (json.contains("states") && json["states"].is_array()) {
            for (const auto& j : json["states"]) {
                AnimatorState s;
                s.name = j.value("name", std::string());
                if (s.name.empty()) {
                    warn("a state has no name");
                    continue;
                }
                s.clip = j.value("clip", s.name);
                s.speed = j.value("speed", 1.0f);
                // Only a warning: the state is kept and can still be entered, but has no curves to
                // play.
                if (!c->FindClip(s.clip))
                    warn("state \"" + s.name + "\" plays a missing clip \"" + s.clip + "\"");
                c->states.push_back(std::move(s));
            }
        }
        if (json.contains("parameters") && json["parameters"].is_array()) {
            for (const auto& j : json["parameters"]) {
                AnimatorParameter p;
                p.name = j.value("name", std::string());
                // A missing or unrecognised type leaves the parameter a trigger.
                std::string type = j.value("type", std::string("trigger"));
                if (type == "bool")
                    p.type = AnimatorParameterType::Bool;
                else if (type == "float")
                    p.type = AnimatorParameterType::Float;
                else if (type == "int")
                    p.type = AnimatorParameterType::Int;
                p.defaultValue = j.value("default", 0.0f);
                if (!p.name.empty()) c->parameters.push_back(std::move(p));
            }
        }
        if (json.contains("transitions") && json["transitions"].is_array()) {
            for (const auto& j : json["transitions"]) {
                AnimatorTransition t;
                t.from = j.value("from", std::string());
                t.to = j.value("to", std::string());
                t.trigger = j.value("trigger", std::string());
                t.boolName = j.value("bool", std::string());
                t.boolValue = j.value("value", true);
                // The key's presence alone turns the condition on, so the default of 1 below never
                // makes a transition wait.
                t.hasExitTime = j.contains("exitTime");
                t.exitTime = j.value("exitTime", 1.0f);
                // Dropping these here means FollowTransitions finds a real state for each
                // transition it takes. The from name isn't checked; an unknown one simply never
                // matches.
                if (!c->FindState(t.to)) {
                    warn("a transition leads to a missing state \"" + t.to + "\"");
                    continue;
                }
                c->transitions.push_back(std::move(t));
            }
        }
    } catch (const std::exception& e) {
        warn(e.what());
        return nullptr;
    }
    // Falls back to the first state in the file. A name that matches no state is kept as written,
    // and SetController then enters no state.
    c->defaultState = json.value("defaultState", c->states.empty() ? std::string() : c->states.front().name);
    return c;
}

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    // Built on first use, so it doesn't depend on the order in which globals are initialised.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Get(const std::string& id) {
    // The assets folder is part of the key, so after a switch of folders the same id is read
    // afresh.
    std::string key = Application::AssetsDir() + "|" + id;
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    // The id becomes a file name, so one with a path separator is refused before any file is
    // opened.
    if (!id.empty() && id.find_first_of("/\\") == std::string::npos && id != "..") {
        std::ifstream in(Application::AssetsDir() + "/animators/" + id + ".json");
        if (in) {
            try {
                // Malformed text throws from parse, before FromJson and its own handler are
                // reached, hence the catch here.
                c = FromJson(nlohmann::ordered_json::parse(in), id);
            } catch (const std::exception& e) {
                Log::Warning("[Animator] " + id + ": " + e.what());
            }
        }
    }
    if (!c) Log::Warning("[Animator] no controller \"" + id + "\"");
    // Failures are stored too: a missing controller is looked up and warned about once, and later
    // calls return null silently until the cache is reset.
    Cache()[key] = c;
    return c;
}

// Animators that hold a controller keep it alive through their shared pointer; only later Get
// calls read the file again.
void AnimatorController::ResetCache() {
    Cache().clear();
}

}  // namespace engine

namespace engine {
namespace {
// Initialising this constant is what registers the reset; its value is not read.
[[maybe_unused]] const bool kResetRegistered = World::OnReset(
    "engine::AnimatorController::ResetCache", World::Layer::Engine, [] { AnimatorController::ResetCache(); });
}  // namespace
}  // namespace engine
