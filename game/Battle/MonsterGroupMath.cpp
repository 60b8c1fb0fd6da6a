/*
 * Turns positions into steering: PlaneDirection gives headings, Avoidance sums a side-step for
 * each neighbour in the way, and BlendVelocity mixes that sum into the heading without changing
 * the speed.
 */
#include "Battle/MonsterGroupMath.h"

namespace JQ {

using engine::Vector2;

namespace MonsterGroupMath {

Vector2 PlaneDirection(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    float m = d.Magnitude();
    if (m < 0.00001f) return {};
    return {d.x / m, d.y / m};
}

Vector2 Avoidance(Vector2 d, Vector2 p, float speed, Vector2 leader, float leaderRange,
                  const std::vector<Vector2>& neighbours) {
    Vector2 a{};
    Vector2 leftSide{-d.y, d.x};
    Vector2 rightSide{d.y, -d.x};
    Vector2 left = p + leftSide * 1.5f;
    Vector2 right = p + rightSide * 1.5f;
    float leftDist = Vector2::Distance(left, leader);
    float rightDist = Vector2::Distance(right, leader);
    for (Vector2 n : neighbours) {
        Vector2 t = PlaneDirection(p, n);
        // Ignores neighbours 60 degrees or more off the heading, since the dot product of unit
        // vectors is then at most 0.5.
        if (d.x * t.x + d.y * t.y <= 0.5f) continue;
        // True when the neighbour lies to the right, so the unit steps away from it. One dead
        // ahead gives 0 and sends the unit right, unless only the left probe is within range or
        // both are outside and the left is closer.
        bool preferLeft = d.x * -t.y + d.y * t.x > 0;
        bool leftIn = leftDist <= leaderRange;
        bool rightIn = rightDist <= leaderRange;
        bool useLeft;
        if (preferLeft ? leftIn : rightIn)
            useLeft = preferLeft;
        else if (preferLeft ? rightIn : leftIn)
            useLeft = !preferLeft;
        else if (leftDist == rightDist)
            useLeft = preferLeft;
        else
            useLeft = leftDist < rightDist;
        a = a + (useLeft ? leftSide : rightSide) * speed;
        a = a - t * (speed * 0.3f);
    }
    return a;
}

Vector2 BlendVelocity(Vector2 d, float s, Vector2 a) {
    if (a.SqrMagnitude() < 1e-10f) return d * s;
    // For d = (1, 0), s = 2 and one neighbour dead ahead passed on the right, a is (-0.6, -2) and
    // v is (1.22, -0.6), which is then rescaled to length 2.
    Vector2 v = d * (s * 0.7f) + a * 0.3f;
    float m = v.Magnitude();
    if (m < 0.00001f) return {};
    return Vector2{v.x / m, v.y / m} * s;
}

}  // namespace MonsterGroupMath

}  // namespace JQ
