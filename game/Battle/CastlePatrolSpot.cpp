/*
 * Copies the castle's position once at start; without a manager or its castle, a castle reference
 * set beforehand is used.
 */
#include "Battle/CastlePatrolSpot.h"

#include "Battle/Castle.h"
#include "Battle/GM.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void CastlePatrolSpot::Start() {
    GM* gm = GM::Instance.Get();
    if (gm && gm->castle) castle = gm->castle->GetSceneObject();
    if (engine::SceneObject* c = castle.Get()) GetTransform().SetPosition(c->GetTransform().Position());
}

}  // namespace JQ
