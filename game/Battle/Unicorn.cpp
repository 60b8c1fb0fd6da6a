/*
 * Heals the castle or the princess by 1.5 each time one of them enters its trigger, telling them
 * apart by object tag.
 */
#include "Battle/Unicorn.h"

#include "Battle/Castle.h"
#include "Battle/UnitBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Runtime.h"

namespace JQ {

void Unicorn::Heal(engine::SceneObject* go) {
    if (!go) return;
    if (go->tag == "Castle") {
        // The touched collider may sit on a child of the castle, so parents are searched first and
        // the global castle is the fallback.
        if (auto* castle = go->GetComponentInParent<Castle>())
            castle->Heal(1.5f);
        else if (auto* c = Castle::Instance.Get())
            c->Heal(1.5f);
    } else if (go->tag == "Princess") {
        if (auto* unit = go->GetComponent<UnitBehaviour>()) unit->Heal(1.5f);
    }
}

void Unicorn::Delete() {
    engine::Destroy(GetSceneObject());
}

void Unicorn::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::SceneObject* go = other->GetSceneObject();
    if (go->tag == "Castle" || go->tag == "Princess") Heal(go);
}

}  // namespace JQ
