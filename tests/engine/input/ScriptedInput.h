#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Runtime;
class SceneObject;

// Drives a world's frames with made-up pointer input, for scenario tests: tap, hold, drag, press
// a button by its object's name, step N frames. Uses the mouse, or a finger when asked.
class ScriptedInput {
public:
    explicit ScriptedInput(Runtime& runtime, bool useTouch = false);

    void Step(int frames = 1);
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    void Release(Vector2 screen);
    // Press, one frame, release, one frame.
    void Tap(Vector2 screen);
    // Press, frames until the unscaled time has passed, release, one frame.
    void Hold(Vector2 screen, float seconds);
    void Drag(Vector2 from, Vector2 to, int frames);
    // Taps the centre of the first active object of that name carrying a button (or toggle,
    // slider). False, with a warning, when there is none or something else lies on top of it.
    bool PressButton(const std::string& objectName);

    static SceneObject* FindActive(Runtime& runtime, const std::string& name);
    static Vector2 ScreenCentre(SceneObject* uiObject);

private:
    void Fresh();
    Runtime& _runtime;
    bool _touch;
    bool _fresh = false;
    Vector2 _position;
};

}  // namespace engine
