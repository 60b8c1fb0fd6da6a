/*
 * Tests circles and axis-aligned boxes against each other and against points. One struct holds
 * both shapes, and its kind decides which size field the tests read. ShapesOverlap picks the test
 * from the two kinds and passes mixed pairs to CircleTouchesBox, circle first. Circle tests
 * compare squared distances, so they need no square root.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle in world units.
struct Bounds2D {
    Vector2 min, max;
    bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

enum class ShapeKind { Circle, Box };

// A collider's shape in world space. Boxes are always axis-aligned: the game turns no box.
// Touching counts as overlapping, for contacts and queries alike.
struct Shape2D {
    ShapeKind kind = ShapeKind::Circle;
    Vector2 center;
    float radius = 0;  // circles
    Vector2 half;      // boxes: half width and height

    static Shape2D Circle(Vector2 c, float r) { return {ShapeKind::Circle, c, r, {}}; }
    static Shape2D Box(Vector2 c, Vector2 halfSize) { return {ShapeKind::Box, c, 0, halfSize}; }

    Bounds2D Bounds() const {
        Vector2 e = kind == ShapeKind::Circle ? Vector2{radius, radius} : half;
        return {center - e, center + e};
    }
    // Checks both size fields whatever the kind, so a NaN in the unused one also fails the shape.
    bool IsFinite() const {
        return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(radius) &&
               std::isfinite(half.x) && std::isfinite(half.y);
    }
};

// Clamping the circle's centre to the box gives the box's nearest point; a centre inside clamps to
// itself, at distance 0. A circle at (5, 0) with r 2 and a box at the origin with half (3, 1) give
// the point (3, 0), and 4 <= 4 is a touch. half must not be negative, since std::clamp needs
// ordered limits.
inline bool CircleTouchesBox(Vector2 c, float r, Vector2 boxCenter, Vector2 half) {
    float nx = std::clamp(c.x, boxCenter.x - half.x, boxCenter.x + half.x);
    float ny = std::clamp(c.y, boxCenter.y - half.y, boxCenter.y + half.y);
    float dx = c.x - nx, dy = c.y - ny;
    return dx * dx + dy * dy <= r * r;
}

inline bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == ShapeKind::Circle && b.kind == ShapeKind::Circle) {
        float dx = a.center.x - b.center.x, dy = a.center.y - b.center.y, r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (a.kind == ShapeKind::Circle) return CircleTouchesBox(a.center, a.radius, b.center, b.half);
    if (b.kind == ShapeKind::Circle) return CircleTouchesBox(b.center, b.radius, a.center, a.half);
    // A gap on one axis is enough to separate two boxes, so both axes must pass.
    return std::abs(a.center.x - b.center.x) <= a.half.x + b.half.x &&
           std::abs(a.center.y - b.center.y) <= a.half.y + b.half.y;
}

inline bool ShapeContains(const Shape2D& s, Vector2 p) {
    if (s.kind == ShapeKind::Circle) {
        float dx = p.x - s.center.x, dy = p.y - s.center.y;
        return dx * dx + dy * dy <= s.radius * s.radius;
    }
    return std::abs(p.x - s.center.x) <= s.half.x && std::abs(p.y - s.center.y) <= s.half.y;
}

}  // namespace engine
