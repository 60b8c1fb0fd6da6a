#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Began and ended within one frame: a quick tap the event system still sees as a press.
    bool beganThisFrame = false;
};

// The pointer state of the current frame, in screen pixels with the origin at the lower-left
// corner. The window (or a test's scripted input) feeds it between frames: BeginFrame, then the
// events. The first finger also drives mouse button 0, as on a phone.
class Input {
public:
    // ---- queries
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta();
    // A real mouse has been seen (not one simulated from touches).
    static bool MousePresent();
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // ---- feeding
    static void BeginFrame();
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down, Vector2 position);
    static void MouseScroll(Vector2 delta);
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);
    static void Reset();
};

}  // namespace engine
