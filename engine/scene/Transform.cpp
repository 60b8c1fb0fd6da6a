#include "engine/scene/Transform.h"

#include <numbers>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    double r = degrees * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::Parent() const {
    SceneObject* p = _owner->Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vector3 inParent = Rotate(scaled, localRotationZ) + localPosition;
    Transform* p = Parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = Parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(inParent - localPosition, -localRotationZ);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale.x), div(v.y, localScale.y), div(v.z, localScale.z)};
}

Vector3 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::RotationZ() const {
    Transform* p = Parent();
    return p ? p->RotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float worldDegrees) {
    Transform* p = Parent();
    localRotationZ = p ? worldDegrees - p->RotationZ() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
    Transform* p = Parent();
    if (!p) return localScale;
    Vector3 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

}  // namespace engine
