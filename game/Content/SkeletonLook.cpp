/*
 * Mirrors skeleton state in ordinary images on every late update. One component derives colour,
 * scale and badge from the clip on track 0; the other picks a portrait from the skeleton's data
 * id. Both do nothing until skeleton and image are set.
 */
#include "Content/SkeletonLook.h"

#include <cctype>
#include <cmath>

#include "Content/UiKit.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Content {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a shorter name.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void SkeletonLook::LateUpdate() {
    engine::SkeletonAnimation* s = skeleton.Get();
    engine::Image* picture = image.Get();
    if (!s || !picture) return;
    auto entry = s->GetCurrent(0);
    const std::string name = entry ? entry->AnimationName() : "";
    const bool once = entry && !entry->Loop();
    float progress = 0;
    // A zero duration leaves progress at 0 instead of dividing by it.
    if (once && entry->Duration() > 0) progress = std::min(1.0f, entry->TrackTime() / entry->Duration());
    // The pulse peaks at 1.15 halfway and returns to 1.
    float scale = once ? 1 + 0.15f * std::sin(progress * 3.14159265f) : 1;
    engine::Color c = EndsWith(name, "_grey") ? engine::Color{0.55f, 0.55f, 0.6f, 1} : engine::Color::White();
    // Replaces the pulse: at half progress the lock has alpha 0.5 and scale 1.3.
    if (isLock && name == "1_jiesuo") {
        c.a = 1 - progress;
        scale = 1 + 0.6f * progress;
    }
    // Written every frame, so colours or scales set elsewhere don't last.
    picture->color = c;
    picture->GetSceneObject()->GetTransform().localScale = {scale, scale, 1};
    if (engine::SceneObject* b = badge.Get()) b->SetActive(EndsWith(name, "_4_sj"));
}

void SkeletonPortrait::LateUpdate() {
    engine::SkeletonAnimation* s = skeleton.Get();
    engine::Image* picture = image.Get();
    if (!s || !picture) return;
    std::string id = s->skeletonDataId;
    // Looks the sprite up again only when the id changes; a new suffix alone has no effect.
    if (id == _shown) return;
    _shown = id;
    if (!id.empty()) id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    picture->SetSprite(Ui::AtlasSprite(id.empty() ? "" : id + suffix));
}

}  // namespace Content
