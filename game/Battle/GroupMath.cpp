/*
 * Does the steering sums of a squad on plain vectors: AvoidanceForce asks ChooseAvoidanceDirection
 * for a side per neighbour ahead, and BlendVelocity mixes the summed force into the heading.
 */
#include "Battle/GroupMath.h"

namespace JQ::GroupMath {

using engine::Vector2;

Vector2 Direction(Vector2 v) {
    float m = v.Magnitude();
    return m > 0.00001f ? Vector2{v.x / m, v.y / m} : Vector2{};
}

Vector2 ChooseAvoidanceDirection(float sideDot, Vector2 rightSide, Vector2 leftSide, float rightDistToLeader,
                                 float leftDistToLeader, float leaderRange) {
    // The favoured side loses only when it ends out of range and the other ends nearer the leader:
    // with range 4, right 4.5 and left 4.2 give left.
    if (sideDot > 0) {
        bool right = rightDistToLeader <= leaderRange ||
                     (leftDistToLeader > leaderRange && rightDistToLeader <= leftDistToLeader);
        return right ? rightSide : leftSide;
    }
    bool left = leftDistToLeader <= leaderRange ||
                (rightDistToLeader > leaderRange && rightDistToLeader >= leftDistToLeader);
    return left ? leftSide : rightSide;
}

Vector2 AvoidanceForce(Vector2 u, Vector2 leader, Vector2 d, float speed, float leaderRange,
                       const Vector2* neighbours, int count) {
    Vector2 rightSide{-d.y, d.x};
    Vector2 leftSide{d.y, -d.x};
    float rightDist = Vector2::Distance(u + rightSide * 1.5f, leader);
    float leftDist = Vector2::Distance(u + leftSide * 1.5f, leader);
    Vector2 force{};
    for (int i = 0; i < count && i < 4; ++i) {
        Vector2 n = Direction(neighbours[i] - u);
        // Only neighbours within 60 degrees of the heading count. With d (1, 0), n (0.8, 0.6),
        // speed 2 and both sides in range, the force is (-0.48, -2.36).
        if (Vector2::Dot(d, n) <= 0.5f) continue;
        float sideDot = Vector2::Dot(d, Vector2{-n.y, n.x});
        Vector2 side =
            ChooseAvoidanceDirection(sideDot, rightSide, leftSide, rightDist, leftDist, leaderRange);
        force = force + side * speed - n * (0.3f * speed);
    }
    return force;
}

Vector2 BlendVelocity(Vector2 d, float s, Vector2 f) {
    if (f.SqrMagnitude() < 1e-10f) return d * s;
    // Normalising the mix again keeps the speed at s however strong the force is.
    return Direction(d * (0.7f * s) + f * 0.3f) * s;
}

}  // namespace JQ::GroupMath
