/*
 * Converts points, rotations and scales between a transform's local space and world space by
 * walking the parent links up to the root. One level maps a point by scaling it, rotating it about
 * z and then adding the position; InverseStep undoes these in the reverse order. No world value is
 * stored, so a change to an ancestor shows in the next call. The setters turn a world value into
 * the parent's terms and write only the local field.
 */
#include "engine/scene/Transform.h"

#include <numbers>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    // Skipping the trigonometry leaves unrotated points exactly as they were.
    if (degrees == 0) return v;
    double r = degrees * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Deeper chains than this take the slow path; scenes stay far shallower.
constexpr int kChainCap = 32;
}  // namespace

// The walks below are loops rather than recursion, doing the same float operations in the same
// order, so world values come out bit for bit as before, only cheaper.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 v = local;
    for (const Transform* t = this; t; t = t->Parent()) {
        Vector3 scaled{v.x * t->localScale.x, v.y * t->localScale.y, v.z * t->localScale.z};
        v = Rotate(scaled, t->localRotationZ) + t->localPosition;
    }
    return v;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Applied from the root down.
    const Transform* chain[kChainCap];
    int n = 0;
    for (const Transform* t = this; t; t = t->Parent()) {
        // Reached only with more than 32 transforms in the chain. The parent's call has one fewer
        // to gather, so the recursion ends once the rest fits the array, and this level's own step
        // comes last.
        if (n == kChainCap) {
            Transform* p = Parent();
            return InverseStep(p ? p->InverseTransformPoint(world) : world);
        }
        chain[n++] = t;
    }
    Vector3 v = world;
    while (n > 0) v = chain[--n]->InverseStep(v);
    return v;
}

void Transform::TransformPointAndScale(Vector3 local, Vector3& world, Vector3& lossyScale) const {
    const Transform* chain[kChainCap];
    int n = 0;
    for (const Transform* t = this; t; t = t->Parent()) {
        if (n == kChainCap) {
            world = TransformPoint(local);
            lossyScale = LossyScale();
            return;
        }
        chain[n++] = t;
    }
    Vector3 v = local;
    for (int k = 0; k < n; ++k) {
        const Transform* t = chain[k];
        Vector3 scaled{v.x * t->localScale.x, v.y * t->localScale.y, v.z * t->localScale.z};
        v = Rotate(scaled, t->localRotationZ) + t->localPosition;
    }
    world = v;
    // Starts at the root, the last entry, and multiplies downward in the order LossyScale uses,
    // since float products can round differently in another order.
    Vector3 s = chain[n - 1]->localScale;
    for (int k = n - 2; k >= 0; --k) {
        const Vector3& l = chain[k]->localScale;
        s = {s.x * l.x, s.y * l.y, s.z * l.z};
    }
    lossyScale = s;
}

Vector3 Transform::InverseStep(Vector3 inParent) const {
    // With position (10, 0), 90 degrees and scale 2, local (1, 0) lies at (10, 2) in the parent:
    // subtracting gives (0, 2), rotating back (2, 0), dividing (1, 0). A zero scale has no
    // inverse, so that axis gives 0.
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
    // Angles are summed without wrapping: 350 under a parent at 20 gives 370.
    Transform* p = Parent();
    return p ? p->RotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float worldDegrees) {
    Transform* p = Parent();
    localRotationZ = p ? worldDegrees - p->RotationZ() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
    // Multiplied from the root down.
    const Transform* chain[kChainCap];
    int n = 0;
    for (const Transform* t = this; t; t = t->Parent()) {
        if (n == kChainCap) {
            Vector3 ps = Parent()->LossyScale();
            return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
        }
        chain[n++] = t;
    }
    Vector3 s = chain[--n]->localScale;
    while (n > 0) {
        const Vector3& l = chain[--n]->localScale;
        s = {s.x * l.x, s.y * l.y, s.z * l.z};
    }
    return s;
}

}  // namespace engine
