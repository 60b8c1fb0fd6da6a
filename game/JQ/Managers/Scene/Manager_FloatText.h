#pragma once
#include <string>

#include "JQ/Managers/IManager.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"

namespace JQ {

// One short floating message at a time: why an action was refused. A new text replaces the one
// on screen at once.
class Manager_FloatText : public engine::Component, public IManager {
public:
    static constexpr const char* PoolName = "FloatText";

    // Set on the scene: the floating text (a UI item whose text 0 holds the message, with a canvas
    // group for fading) and where the texts live.
    engine::Template textTemplate;
    engine::Ref<engine::SceneObject> textParent;

    // Shows an already translated text at startPos (local to the texts' parent; the zero vector
    // means just below the middle) rising by offsetY.
    void Init(const std::string& text, engine::Vector3 startPos, float offsetY);
    // Sets up the animation of one text; completes as soon as it is set up.
    engine::Task<void> StartMove(engine::SceneObject* item, const std::string& text, engine::Vector3 startPos,
                                 float offsetY);

    // The text on screen, or nullptr.
    engine::SceneObject* Current() const { return _current.Get(); }
    void OnDestroy() override;

private:
    engine::Sequence _sequence;
    engine::Ref<engine::SceneObject> _current;
};

}  // namespace JQ
