#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// What an animator reports about the state it is in.
struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // the clip's length in seconds at speed 1
    float speed = 1;           // the state's speed times the animator's speed
    float normalizedTime = 0;  // time / length; keeps growing past 1 (passes of a loop)
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an animator controller's states on one layer: clips with lengths, speeds, triggers,
// bools and exit-time transitions; clip curves move the object's transform or bound setters.
// Advances every frame while enabled (scaled or unscaled time); switching a state is instant.
class Animator : public Component {
public:
    // ---- editor fields
    std::string controllerId;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }
    // Every clip of the controller, in its order.
    std::vector<const AnimationClip*> Clips() const;

    // Enters the state at normalizedTime (only layer 0 exists). An unknown state logs a
    // warning and changes nothing.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
    // Moves the state on by seconds times the speeds, then follows transitions.
    void Advance(float seconds);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(const std::string& name) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // A clip curve of this property name calls the setter (for widget values such as alpha).
    void BindProperty(const std::string& property, std::function<void(float)> setter);

    void Awake() override;
    void Update() override;

private:
    void Enter(const AnimatorState* state, double time);
    void ApplyCurves();
    void FollowTransitions();
    bool ParameterKnown(const std::string& name) const;

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorState* _state = nullptr;
    const AnimationClip* _clip = nullptr;
    double _time = 0;
    std::map<std::string, float> _values;  // bools and numbers
    std::vector<std::string> _triggers;    // set, not yet used
    std::map<std::string, std::function<void(float)>> _bound;
    bool _hasRest = false;
    Vector3 _restPosition{};
};

}  // namespace engine
