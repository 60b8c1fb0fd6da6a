#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumTraits<RigidbodyType2D> {
    static constexpr std::array<std::string_view, 3> names{"Dynamic", "Kinematic", "Static"};
};

// A body that moves its object by its velocity every physics step (dynamic and kinematic; no
// gravity, no collision response) and carries the colliders on its object and below it.
// A trigger contact needs a dynamic body on one side. Changing the type ends the body's current
// contacts at once (exit events), so pairs that still overlap enter again at the next step.
// A body that does not simulate takes its colliders out of queries and contacts.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsDynamic() const { return _bodyType == RigidbodyType2D::Dynamic; }

    // Units per second; kept across steps until changed. A static body has none.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);

    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // The object's world position in the plane.
    Vector2 Position() const;

    uint64_t Serial() const { return _serial; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldInternal;
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    Vector2 _velocity{};
    bool _simulated = true;
    std::weak_ptr<PhysicsWorld> _world;
    uint64_t _serial = 0;
    bool _registered = false;
};

}  // namespace engine
