#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "JQ/UI/SelectItemState.h"
#include "JQ/UI/UISelectItem.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace JQ {

// A tab bar: one tab selected at a time, locked tabs refused through the owner's test, a
// selector marker under the selected tab and, optionally, the tabs reordered around it.
class UISelectGroup : public engine::Component {
public:
    // Set by the owner before Init; absent means no tab is locked.
    std::function<bool(int)> IsLocked;
    std::function<void(int)> OnLocked;
    std::function<void(int)> OnClick;
    int32_t SelectIndex = -1;

    // Editor fields.
    engine::Ref<engine::RectTransform> selectorRect;
    std::vector<engine::Ref<UISelectItem>> tabs;
    SelectMoveType moveType = SelectMoveType::None;
    SelectAnimationType animationType = SelectAnimationType::None;

    const std::vector<engine::Ref<UISelectItem>>& Tabs() const { return tabs; }

    // Binds every tab's button to Press; call once, after the callbacks are set.
    void Init();
    void Press(int tabIndex);
    // Presses the tab, or the first unlocked one when it is locked.
    void SwitchToUnlockTab(int index);
    // Keeps the next selection from running OnClick.
    UISelectGroup& SetBlock(bool value);

    static inline const char* ScaleHideClip = "SelectGroup_ScaleHide";
    static inline const char* ScaleShowClip = "SelectGroup_ScaleShow";

private:
    bool Locked(int index) const { return IsLocked && IsLocked(index); }
    void ScaleAnimation(int last, int current);
    void MoveSiblings(int selected);
    static engine::Task<void> MoveSelectorNextFrame(engine::Ref<UISelectGroup> self);

    bool _isBlock = false;
    std::vector<engine::Ref<engine::Animator>> _animators;
    engine::CancellationTokenSource _lastCancel;
    engine::CancellationTokenSource _currentCancel;
};

}  // namespace JQ
