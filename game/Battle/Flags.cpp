/*
 * Redraws the lines between three markers every frame, so they follow markers that move. Awake
 * records where the markers start, and RestInitPosition puts them back there.
 */
#include "Battle/Flags.h"

#include "Battle/Castle.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace {
void Join(engine::LineRenderer* line, engine::SceneObject* a, engine::SceneObject* b) {
    // With an end missing, the line keeps the points it had.
    if (!line || !a || !b) return;
    line->SetPositionCount(2);
    line->SetPosition(0, a->GetTransform().Position());
    line->SetPosition(1, b->GetTransform().Position());
}
}  // namespace

// Local positions are stored, so a reset follows the parent if that has moved.
void Flags::Awake() {
    if (flagOne) _one = flagOne->GetTransform().localPosition;
    if (flagTwo) _two = flagTwo->GetTransform().localPosition;
    if (flagThree) _three = flagThree->GetTransform().localPosition;
}

void Flags::RestInitPosition() {
    if (flagOne) flagOne->GetTransform().localPosition = _one;
    if (flagTwo) flagTwo->GetTransform().localPosition = _two;
    if (flagThree) flagThree->GetTransform().localPosition = _three;
    if (CastleTra)
        if (auto* castle = Castle::Instance.Get())
            CastleTra->GetTransform().SetPosition(castle->GetTransform().Position());
}

void Flags::Update() {
    if (GetSceneObject()->GetRuntime()->TimeScale() == 0) return;
    engine::SceneObject* second = flagTwo.Get();
    // The castle takes the second flag's place as the end of the first line only; the second line
    // still starts at flagTwo.
    if (isCastle)
        if (auto* castle = Castle::Instance.Get()) second = castle->GetSceneObject();
    Join(lineOne.Get(), flagOne.Get(), second);
    Join(lineTwo.Get(), flagTwo.Get(), flagThree.Get());
    Join(lineThree.Get(), flagThree.Get(), flagOne.Get());
}

}  // namespace JQ
