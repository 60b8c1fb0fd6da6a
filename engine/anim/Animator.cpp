/*
 * Runs an animator controller's states over time and writes the playing clip's curves to the
 * object or to bound setters. Each Update feeds a time step to Advance, which moves the clock,
 * follows transitions and then applies the curves. Play, transitions and a new controller's
 * default state all go through Enter. The state and clip pointers lead into the controller's own
 * vectors, so they hold only while that controller is kept and unchanged.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Clears everything tied to the previous controller, whose states and clips may be gone once its
// pointer is replaced. A null controller leaves no state, and Advance then does nothing. Bound
// setters survive the change.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _state = nullptr;
    _clip = nullptr;
    _time = 0;
    _triggers.clear();
    _values.clear();
    if (!_controller) return;
    controllerId = _controller->id;
    // Triggers get no stored value: they count as set only while they are listed in _triggers.
    for (const auto& p : _controller->parameters)
        if (p.type != AnimatorParameterType::Trigger) _values[p.name] = p.defaultValue;
    if (const auto* s = _controller->FindState(_controller->defaultState)) Enter(s, 0);
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> out;
    if (_controller)
        for (const auto& c : _controller->clips) out.push_back(&c);
    return out;
}

bool Animator::HasState(const std::string& name) const {
    return _controller && _controller->FindState(name);
}

// Restoring the rest position has to come before the new curves run. With a rest x of 10 and an
// offset of 3 the object stands at 13; without the reset the next state would take 13 as its rest
// and drift further. Curves are applied at once, so the first pose doesn't wait for the next
// Advance. Scale and rotation are not put back.
void Animator::Enter(const AnimatorState* state, double time) {
    // Offsets belong to the state that made them: back to the rest position.
    if (_hasRest) {
        if (SceneObject* owner = GetSceneObject()) {
            owner->GetTransform().localPosition.x = _restPosition.x;
            owner->GetTransform().localPosition.y = _restPosition.y;
        }
        _hasRest = false;
    }
    _state = state;
    _clip = state && _controller ? _controller->FindClip(state->clip) : nullptr;
    _time = time;
    ApplyCurves();
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    const AnimatorState* s = _controller ? _controller->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("[Animator] " + (_controller ? _controller->id : std::string("(no controller)")) +
                     ": no state \"" + stateName + "\"");
        return;
    }
    const AnimationClip* clip = _controller->FindClip(s->clip);
    double length = clip ? clip->length : 0.0;
    // normalizedTime is a share of the clip, whatever the speeds: 0.5 of a 0.8 second clip starts
    // at 0.4. A state without a clip starts at 0.
    Enter(s, static_cast<double>(normalizedTime) * length);
}

// With no state the defaults come back, with an empty name. A 0.5 second clip at time 1.25 reports
// 2.5, two full passes and a half.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!_state) return info;
    info.name = _state->name;
    info.length = _clip ? _clip->length : 0.0f;
    info.speed = _state->speed * speed;
    info.loop = _clip && _clip->loop;
    // A clip without length counts as played through.
    info.normalizedTime = info.length > 0 ? static_cast<float>(_time / info.length) : 1.0f;
    return info;
}

void Animator::Advance(float seconds) {
    if (!_state) return;
    _time += static_cast<double>(seconds) * speed * _state->speed;
    // A negative speed runs back to the clip's start and stays there.
    if (_time < 0) _time = 0;
    // Transitions go first so that the curves applied below belong to the state this frame ends
    // in.
    FollowTransitions();
    ApplyCurves();
}

void Animator::FollowTransitions() {
    if (!_controller) return;
    // A chain of instant transitions stops after as many steps as there are transitions.
    for (size_t guard = 0; guard <= _controller->transitions.size(); ++guard) {
        const AnimatorTransition* taken = nullptr;
        // List order is priority: the first transition whose conditions all hold is taken.
        for (const auto& t : _controller->transitions) {
            if (!t.from.empty() && (!_state || t.from != _state->name)) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target over and over. One with a trigger may re-enter the current state, since
            // the trigger is used up.
            if (t.from.empty() && _state && t.to == _state->name && t.trigger.empty()) continue;
            bool ok = true;
            if (!t.trigger.empty())
                ok = std::find(_triggers.begin(), _triggers.end(), t.trigger) != _triggers.end();
            if (ok && !t.boolName.empty()) ok = GetBool(t.boolName) == t.boolValue;
            // The small tolerance absorbs float rounding at the end of a clip. An exitTime of 2
            // waits for two passes of a loop; a clip without length reports 1 and passes an
            // exitTime of 1 at once.
            if (ok && t.hasExitTime) ok = GetCurrentAnimatorStateInfo().normalizedTime >= t.exitTime - 1e-6f;
            // A transition with no condition at all is never taken.
            if (ok && t.trigger.empty() && t.boolName.empty() && !t.hasExitTime) ok = false;
            if (ok) {
                taken = &t;
                break;
            }
        }
        if (!taken) return;
        // Used up only when the transition is taken: a trigger whose bool or exit time doesn't
        // hold yet stays pending for later frames.
        if (!taken->trigger.empty()) std::erase(_triggers, taken->trigger);
        Enter(_controller->FindState(taken->to), 0);
    }
}

void Animator::ApplyCurves() {
    if (!_clip || _clip->curves.empty()) return;
    SceneObject* owner = GetSceneObject();
    double len = _clip->length;
    // At time 2.0 a clip of 0.8 seconds samples 0.4 when it loops and holds 0.8 when it doesn't.
    float t =
        static_cast<float>(len <= 0 ? 0.0 : (_clip->loop ? std::fmod(_time, len) : std::min(_time, len)));
    for (const auto& curve : _clip->curves) {
        float v = curve.Sample(t);
        const std::string& p = curve.property;
        // While there is an owner these names drive its transform, and a setter bound under one of
        // them is not called.
        if (owner && (p == "scale" || p == "scaleX" || p == "scaleY" || p == "rotationZ" || p == "offsetX" ||
                      p == "offsetY")) {
            Transform& tr = owner->GetTransform();
            if (p == "scale")
                tr.localScale = {v, v, v};
            else if (p == "scaleX")
                tr.localScale.x = v;
            else if (p == "scaleY")
                tr.localScale.y = v;
            else if (p == "rotationZ")
                tr.localRotationZ = v;
            else {
                // Recorded once per state, before the first offset is written, so offsetX and
                // offsetY share one base and offsets don't add up from frame to frame.
                if (!_hasRest) {
                    _hasRest = true;
                    _restPosition = tr.localPosition;
                }
                if (p == "offsetX")
                    tr.localPosition.x = _restPosition.x + v;
                else
                    tr.localPosition.y = _restPosition.y + v;
            }
        } else if (auto it = _bound.find(p); it != _bound.end() && it->second) {
            it->second(v);
        }
    }
}

// Checks the name only, not whether the parameter's type fits the setter that asked.
bool Animator::ParameterKnown(const std::string& name) const {
    if (_controller && _controller->FindParameter(name)) return true;
    Log::Warning("[Animator] " + (_controller ? _controller->id : std::string("(no controller)")) +
                 ": no parameter \"" + name + "\"");
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    if (!ParameterKnown(name)) return;
    // Setting a trigger again before it is used has no further effect.
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) _triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(_triggers, name);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (ParameterKnown(name)) _values[name] = value ? 1.0f : 0.0f;
}

// Any value but zero reads as true; a name without a value reads as false, with no warning.
bool Animator::GetBool(const std::string& name) const {
    auto it = _values.find(name);
    return it != _values.end() && it->second != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (ParameterKnown(name)) _values[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = _values.find(name);
    return it != _values.end() ? it->second : 0.0f;
}

// Binding the same property again replaces the earlier setter, and an empty function is skipped
// when curves run.
void Animator::BindProperty(const std::string& property, std::function<void(float)> setter) {
    _bound[property] = std::move(setter);
}

void Animator::Awake() {
    // A controller already set from code wins over the one named by controllerId.
    if (!_controller && !controllerId.empty()) SetController(AnimatorController::Get(controllerId));
}

void Animator::Update() {
    Runtime* rt = GetSceneObject()->GetRuntime();
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? rt->UnscaledDeltaTime() : rt->DeltaTime());
}

}  // namespace engine
