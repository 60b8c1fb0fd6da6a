/*
 * Feeds made-up mouse or finger events into the shared Input state and steps a Runtime so the
 * scene reacts to them. Press, MoveTo and Release send one event each; Fresh opens the input frame
 * before the first of them, and Step runs the runtime's frame and closes it. Events sent between
 * two steps therefore share a frame. The longer gestures are sequences of these calls, and
 * PressButton looks up its target before tapping it.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
constexpr int Finger = 0;

// Depth first, parent before children. An inactive object hides its whole subtree; a name match
// without a Selectable is passed over, but its children are still searched.
SceneObject* FindIn(SceneObject* o, const std::string& name) {
    if (!o->ActiveInHierarchy()) return nullptr;
    if (o->name == name && o->GetComponent<Selectable>()) return o;
    for (auto& c : o->Children())
        if (SceneObject* f = FindIn(c.get(), name)) return f;
    return nullptr;
}
}  // namespace

ScriptedInput::ScriptedInput(Runtime& runtime, bool useTouch) : _runtime(runtime), _touch(useTouch) {}

// The flag keeps a second event before the same step from calling BeginFrame again in the middle
// of the frame.
void ScriptedInput::Fresh() {
    if (_fresh) return;
    Input::BeginFrame();
    _fresh = true;
}

void ScriptedInput::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Fresh();
        _runtime.Step();
        _fresh = false;
    }
}

void ScriptedInput::Press(Vector2 p) {
    Fresh();
    _position = p;
    if (_touch)
        Input::TouchDown(Finger, p);
    else
        Input::MouseButton(0, true, p);
}

void ScriptedInput::MoveTo(Vector2 p) {
    Fresh();
    _position = p;
    if (_touch)
        Input::TouchMove(Finger, p);
    else
        Input::MouseMove(p);
}

void ScriptedInput::Release(Vector2 p) {
    Fresh();
    _position = p;
    if (_touch)
        Input::TouchUp(Finger, p);
    else
        Input::MouseButton(0, false, p);
}

void ScriptedInput::Tap(Vector2 p) {
    Press(p);
    Step();
    Release(p);
    Step();
}

void ScriptedInput::Hold(Vector2 p, float seconds) {
    Press(p);
    Step();
    // Read after the press frame, so that frame does not count towards the hold.
    float start = _runtime.UnscaledTime();
    while (_runtime.UnscaledTime() - start < seconds) Step();
    Release(p);
    Step();
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    Step();
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames t is 0.25, 0.5, 0.75 and 1, so the pointer is already at the end point
        // before the release.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        MoveTo(Vector2::Lerp(from, to, t));
        Step();
    }
    Release(to);
    Step();
}

SceneObject* ScriptedInput::FindActive(Runtime& runtime, const std::string& name) {
    // Later roots are usually drawn on top; any match will do for a unique name.
    for (auto& r : runtime.RootList())
        if (SceneObject* f = FindIn(r.get(), name)) return f;
    return nullptr;
}

Vector2 ScriptedInput::ScreenCentre(SceneObject* o) {
    auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {};
    rt->RefreshUpward();
    auto c = rt->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool ScriptedInput::PressButton(const std::string& name) {
    SceneObject* target = FindActive(_runtime, name);
    if (!target) {
        Log::Warning("[Input] No active button named " + name);
        return false;
    }
    Vector2 p = ScreenCentre(target);
    bool onTop = false;
    if (EventSystem* es = EventSystem::Current()) {
        SceneObject* hit = es->RaycastTop(p);
        // A child on top, such as a label, still counts as the button.
        onTop = hit && (hit == target || hit->IsChildOf(target));
    }
    if (!onTop) Log::Warning("[Input] The button " + name + " is covered or cannot be touched");
    // The tap is sent even when the target is covered; false does not mean that nothing was
    // pressed.
    Tap(p);
    return onTop;
}

}  // namespace engine
