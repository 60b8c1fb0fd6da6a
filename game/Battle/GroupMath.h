#pragma once
#include "engine/core/Math.h"

namespace JQ {

// The steering arithmetic of a squad, table-tested.
namespace GroupMath {
// Normalised in the plane; zero when no longer than 0.00001.
engine::Vector2 Direction(engine::Vector2 v);
// Which side a soldier heading along d passes a neighbour ahead on (ChooseAvoidanceDirection).
engine::Vector2 ChooseAvoidanceDirection(float sideDot, engine::Vector2 rightSide, engine::Vector2 leftSide,
                                         float rightDistToLeader, float leftDistToLeader, float leaderRange);
// The side-step force of a soldier at u heading along d past the neighbours (at most 4 counted).
engine::Vector2 AvoidanceForce(engine::Vector2 u, engine::Vector2 leader, engine::Vector2 d, float speed,
                               float leaderRange, const engine::Vector2* neighbours, int count);
// The soldier's velocity toward its target along d at speed s with avoidance f.
engine::Vector2 BlendVelocity(engine::Vector2 d, float s, engine::Vector2 f);
}  // namespace GroupMath

}  // namespace JQ
