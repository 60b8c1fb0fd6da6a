/*
 * Keeps one process-wide record of mouse, buttons, scroll and touches, which the feeding methods
 * write and the queries read. BeginFrame has to run before a frame's events: it clears what lasts
 * a single frame, and the events then build on the rest. One finger at a time also moves the mouse
 * position and holds button 0, so code that reads only the mouse works with touch too. A World
 * reset hook restores the initial state.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
constexpr int ButtonCount = 3;
struct State {
    Vector2 mouse;
    bool held[ButtonCount] = {};
    bool down[ButtonCount] = {};
    bool up[ButtonCount] = {};
    Vector2 scroll;
    bool mousePresent = false;
    std::vector<Touch> touches;
    int simulatedFinger = -1;  // the finger driving mouse button 0
};
State& S() {
    static State s;
    return s;
}
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}
bool ValidButton(int b) {
    return b >= 0 && b < ButtonCount;
}
}  // namespace

Vector2 Input::MousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && S().held[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().down[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().up[b];
}
Vector2 Input::MouseScrollDelta() {
    return S().scroll;
}
bool Input::MousePresent() {
    return S().mousePresent;
}
int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::Touches() {
    return S().touches;
}

void Input::BeginFrame() {
    State& s = S();
    for (int b = 0; b < ButtonCount; ++b) s.down[b] = s.up[b] = false;
    s.scroll = {};
    // Finished touches stay listed until here, so readers get to see the Ended or Canceled phase
    // first.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // A resting finger sends no event, so without this it would keep last frame's phase and
    // movement.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.beganThisFrame = false;
    }
}

void Input::MouseMove(Vector2 p) {
    S().mouse = p;
    S().mousePresent = true;
}

void Input::MouseButton(int button, bool down, Vector2 p) {
    State& s = S();
    s.mouse = p;
    s.mousePresent = true;
    if (!ValidButton(button)) return;
    // Edges need a real change: a repeated press while held sets nothing. Press and release within
    // one frame leave both down and up true, with held false.
    if (down && !s.held[button]) s.down[button] = true;
    if (!down && s.held[button]) s.up[button] = true;
    s.held[button] = down;
}

void Input::MouseScroll(Vector2 delta) {
    S().scroll += delta;
}

void Input::TouchDown(int id, Vector2 p) {
    State& s = S();
    if (Touch* t = FindTouch(id)) {
        t->position = p;
        return;
    }
    Touch t;
    t.fingerId = id;
    t.position = p;
    t.phase = TouchPhase::Began;
    t.beganThisFrame = true;
    s.touches.push_back(t);
    // A second finger leaves the mouse alone. When the driving finger lifts, fingers already down
    // do not take over; the next new one does.
    if (s.simulatedFinger < 0) {
        s.simulatedFinger = id;
        s.mouse = p;
        if (!s.held[0]) s.down[0] = true;
        s.held[0] = true;
    }
}

void Input::TouchMove(int id, Vector2 p) {
    State& s = S();
    Touch* t = FindTouch(id);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    // Sums over the frame: moves from x 10 to 12 to 15 give a delta of 5.
    t->deltaPosition += p - t->position;
    t->position = p;
    // Began outlasts moves in the same frame, so the start of the touch is not hidden.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    if (s.simulatedFinger == id) s.mouse = p;
}

void Input::TouchUp(int id, Vector2 p) {
    State& s = S();
    Touch* t = FindTouch(id);
    if (!t) return;
    t->deltaPosition += p - t->position;
    t->position = p;
    t->phase = TouchPhase::Ended;
    if (s.simulatedFinger == id) {
        s.simulatedFinger = -1;
        s.mouse = p;
        if (s.held[0]) s.up[0] = true;
        s.held[0] = false;
    }
}

void Input::TouchCancel(int id) {
    State& s = S();
    Touch* t = FindTouch(id);
    if (!t) return;
    t->phase = TouchPhase::Canceled;
    if (s.simulatedFinger == id) {
        s.simulatedFinger = -1;
        // Button 0 is released as in TouchUp, or it would stay held with no finger driving it.
        if (s.held[0]) s.up[0] = true;
        s.held[0] = false;
    }
}

void Input::Reset() {
    S() = State{};
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Input::Reset", World::Layer::Engine, [] { Input::Reset(); });
}  // namespace
}  // namespace engine
