#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One animated property of a clip: keyframes (time, value), sampled linearly.
struct AnimationCurve {
    std::string property;
    std::vector<std::pair<float, float>> keys;
    float Sample(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
};

struct AnimatorState {
    std::string name;
    std::string clip;  // the clip it plays; its own name when not given
    float speed = 1;
};

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;
};

// Leaves `from` (or any state when empty) for `to` when its trigger is set, when its bool has
// the given value, or once the state's normalised time reaches exitTime.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    bool hasExitTime = false;
    float exitTime = 1;
};

// A state machine of clips, authored as assets/animators/<id>.json:
//   {"id": "popup", "defaultState": "Show",
//    "clips": {"Show": {"length": 0.25, "curves": {"scale": [[0, 0.8], [0.25, 1]]}}},
//    "states": [{"name": "Show"}, {"name": "Hide", "speed": 1}],
//    "parameters": [{"name": "shake", "type": "trigger"}],
//    "transitions": [{"from": "Idle", "to": "Shake", "trigger": "shake"},
//                    {"from": "Shake", "to": "Idle", "exitTime": 1}]}
// Curve properties: scale, scaleX, scaleY, rotationZ, offsetX, offsetY (from the object's rest
// position); any other name goes to a setter bound on the animator (alpha, fill, ...).
class AnimatorController {
public:
    std::string id;
    std::string defaultState;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    const AnimationClip* FindClip(const std::string& name) const;
    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;

    // Problems are logged under "[Animator]"; null when nothing usable is there.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::ordered_json& json,
                                                        const std::string& id);
    // From assets/animators/<id>.json, read once per id.
    static std::shared_ptr<const AnimatorController> Get(const std::string& id);
    static void ResetCache();
};

}  // namespace engine
