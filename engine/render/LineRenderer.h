#pragma once
#include <vector>

#include "engine/render/RendererComponent.h"

namespace engine {

// A strip through points, its width and colour blended from start to end.
class LineRenderer : public RendererComponent {
public:
    float startWidth = 0.1f, endWidth = 0.1f;  // world units
    Color startColor = Color::White(), endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    int PositionCount() const { return static_cast<int>(_points.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { _points = std::move(points); }

    void Emit(DrawList& list, const CameraView& camera) override;

private:
    std::vector<Vector3> _points;
};

}  // namespace engine
