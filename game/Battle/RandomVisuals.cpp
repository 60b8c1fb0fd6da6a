/*
 * Sets the animation speed between 0.6 and 1.4, then the sprite; with both flags set, a chapter
 * sprite replaces the random one.
 */
#include "Battle/RandomVisuals.h"

#include "Battle/GM.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void RandomVisuals::Start() {
    anim = GetSceneObject()->GetComponent<engine::Animator>();
    rend = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    auto& random = engine::RandomStreams::Cosmetic();
    if (auto* a = anim.Get()) a->speed = random.Range(0.6f, 1.4f);
    auto* r = rend.Get();
    if (!r || sprites.empty()) return;
    if (isRandomSprite) r->SetSprite(sprites[static_cast<size_t>(random.NextBelow(sprites.size()))]);
    if (isChapterSprite) {
        GM* gm = GM::Instance.Get();
        // Background 3 picks sprites[2] and a missing GM picks sprites[0]. Index 0 wraps to a huge
        // size_t, fails the bounds check and keeps the sprite.
        const size_t at = static_cast<size_t>((gm ? gm->GetBackGroundIndex() : 1) - 1);
        if (at < sprites.size()) r->SetSprite(sprites[at]);
    }
}

}  // namespace JQ
