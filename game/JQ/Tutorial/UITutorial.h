#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace JQ {

class Manager_Pool;
class UIItem;

// The guided-tutorial overlay: a dimming mask that swallows every touch except over the hollow
// images marked open, a fading dialog box, an any-click catcher and finger markers.
class UITutorial : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::CanvasGroup> dialog;
    engine::Ref<engine::RectTransform> dialogTransform;
    engine::Ref<engine::Text> dialogTxt;
    engine::Ref<UIItem> finger;
    std::vector<std::pair<engine::Ref<engine::Image>, bool>> hollows;
    std::vector<engine::Ref<UIItem>> fingers;

    static inline const std::string DialogShowTween = "Tutorial_Dialog";
    static inline const std::string DialogHideTween = "Tutorial_Dialog1";
    static constexpr float DialogFadeSeconds = 0.3f;

    Manager_Pool* PoolMgr() const;

    UITutorial& SetActive(bool canShow);
    // With alpha the mask blocks touches unseen; otherwise it dims at the given alpha.
    UITutorial& ShowMask(bool alpha, float value);
    void HideMask();
    UITutorial& ShowDialog(const std::string& str, engine::Vector2 rect, engine::Vector3 localPos,
                           bool showAnyTxt);
    void HideDialog();
    UITutorial& SetAnyClick(bool show);
    // The target moved by the offset's x and y; z stays the target's.
    static engine::Vector3 Offest(engine::Vector3 target, engine::Vector3 offest);
    void UpdateTargetPos(engine::Transform* cur, engine::Transform* tar, bool disposable,
                         engine::Vector3 offest, bool isLocal);

    // Touches pass only over an open hollow.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
};

}  // namespace JQ
