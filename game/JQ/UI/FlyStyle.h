#pragma once
#include <functional>
#include <optional>

#include "JQ/Expansion/Range.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"

namespace JQ {

// One flight of reward icons from Start to End (world positions).
struct FlyStyle {
    engine::Vector3 Start{};
    engine::Vector3 End{};
    // None: the hub's default icon.
    std::optional<engine::Sprite> Sprite;
    // How many icons, both ends included.
    Range<int> Count{5, 8};
    // The icon image's local scale, when given.
    std::optional<engine::Vector3> Scale;
    std::function<void()> OnSingleCompleted;
    std::function<void()> OnCompleted;
};

}  // namespace JQ
