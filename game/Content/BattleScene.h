#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"

namespace Content {

// The camera's half height in world units: the 1334x750 background art fills a 1334x750 screen.
inline constexpr float BattleCameraSize = 3.75f;

// The battle scene "Game" as the scene editor holds it: camera, field, castle, beacons, the wave
// spawner with its group templates, the battle manager and the HUD.
void BuildBattleScene(engine::Runtime& runtime);

// Where the wave tips stand for a view of the given half extents: the order of the border points
// (corners, then the midpoints of the left, right, top and bottom edges), pulled inside the view.
std::array<engine::Vector3, 8> WaveTipPositions(float halfWidth, float halfHeight, float inset);

// The skill choice, win, loss, pause and advert-offer popups.
void RegisterBattlePopupTemplates();

}  // namespace Content
