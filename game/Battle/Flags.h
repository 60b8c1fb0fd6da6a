/*
 * Declares the marker and line references together with the starting positions that a reset
 * restores.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class LineRenderer;
}

namespace JQ {

class Patrol;

// Three flag markers joined by lines.
class Flags : public engine::Component {
public:
    engine::Ref<engine::SceneObject> flagOne, flagTwo, flagThree;
    engine::Ref<engine::LineRenderer> lineOne, lineTwo, lineThree;
    // The member hides the class of the same name, hence the JQ:: in its type.
    engine::Ref<JQ::Patrol> Patrol;
    bool isCastle = false;
    engine::Ref<engine::SceneObject> CastleTra;

    void RestInitPosition();

    void Awake() override;
    void Update() override;

private:
    // Local to each flag's parent, captured in Awake.
    engine::Vector3 _one{}, _two{}, _three{};
};

}  // namespace JQ
