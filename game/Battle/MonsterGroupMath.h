#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace JQ {

// The steering arithmetic of a group, table-tested.
namespace MonsterGroupMath {
// Unit direction in the plane; zero below 0.00001.
engine::Vector2 PlaneDirection(engine::Vector2 from, engine::Vector2 to);
// The side-step vector of a unit at p heading along d past the given neighbours (at most 4
// counted), keeping its probes within leaderRange of the leader.
engine::Vector2 Avoidance(engine::Vector2 d, engine::Vector2 p, float speed, engine::Vector2 leader,
                          float leaderRange, const std::vector<engine::Vector2>& neighbours);
// The velocity of a unit moving to its target along d at speed s with avoidance a.
engine::Vector2 BlendVelocity(engine::Vector2 d, float s, engine::Vector2 a);
}  // namespace MonsterGroupMath

}  // namespace JQ
