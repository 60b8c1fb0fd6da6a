#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace JQ {

// Varies an object's animation speed and, when asked, its sprite (at random or by chapter art).
class RandomVisuals : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> rend;
    std::vector<engine::Sprite> sprites;
    bool isRandomSprite = false;
    bool isChapterSprite = false;

    void Start() override;
};

}  // namespace JQ
