#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Runtime;

// An orthographic camera: orthographicSize world units from the screen's centre to its top edge.
// Screen points are pixels with the origin at the lower-left corner.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.149f, 0.204f, 0.275f, 1};
    int depth = 0;

    void Awake() override;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null without one.
    static Camera* Main();
    static void Reset();

    float Aspect() const;
    float PixelsPerUnit() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z is the distance in front of the camera, as the result's z offset from it.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // The mapping without a camera object: where a world without a camera is seen from.
    static Vector3 WorldToScreen(Vector3 world, Vector3 cameraPosition, float orthographicSize);

private:
    uint64_t _serial = 0;
};

}  // namespace engine
