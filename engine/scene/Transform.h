#pragma once
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Placement of a scene object: local position, rotation about z (degrees) and scale,
// composed with the parent's to give world values.
class Transform {
public:
    explicit Transform(SceneObject* owner) : _owner(owner) {}

    SceneObject* Owner() const { return _owner; }
    Transform* Parent() const { return _parent; }

    Vector3 localPosition{};
    float localRotationZ = 0;  // degrees
    Vector3 localScale{1, 1, 1};

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float RotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vector3 LossyScale() const;

    // Maps a point from this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // TransformPoint(local) and LossyScale() from one walk up the hierarchy.
    void TransformPointAndScale(Vector3 local, Vector3& world, Vector3& lossyScale) const;

private:
    // Undoes this transform's own part: parent space to local space.
    Vector3 InverseStep(Vector3 inParent) const;

    friend class SceneObject;
    SceneObject* _owner;
    // The parent object's transform, kept by SceneObject: world walks read only transforms.
    Transform* _parent = nullptr;
};

}  // namespace engine
