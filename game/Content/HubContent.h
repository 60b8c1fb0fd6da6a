#pragma once
#include "engine/scene/SceneObject.h"

namespace JQ {
class JQ_Inspector;
}

namespace Content {

// The hub's part of the root object as the scene editor would hold it: the main UI canvas, the
// UI hub, the floating texts and the layers of flying icons and texts. Also registers the
// currency counter templates ("UICurrency_<Currency>").
void BuildHub(engine::SceneObject& root, JQ::JQ_Inspector& inspector);

// The reward row (an inactive RewardItem), for every popup that lists rewards.
engine::Template RewardRowTemplate();

// The reward dialog and its row.
void RegisterRewardTemplates();

// The counter templates, one per currency.
void RegisterCurrencyTemplates();

}  // namespace Content
