/*
 * Takes a tab bar from a button press to its redrawn look. Init binds the tabs' buttons to Press,
 * and Press works in a fixed order: sound, lock test, clips, SelectIndex, each active tab's look,
 * the marker, the sibling order and last OnClick. SwitchToUnlockTab ends in the same Press, so
 * selections made by code and by the player share one path. The marker moves one frame later in a
 * coroutine, which reads SelectIndex again rather than keeping the pressed index.
 */
#include "JQ/UI/UISelectGroup.h"

#include <string>

#include "Battle/SoundManager.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"

namespace JQ {

namespace {

// Every tab press sounds like a button press.
void PlayTabSound() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX("Button", 1);
}

}  // namespace

void UISelectGroup::Init() {
    if (tabs.empty()) return;
    for (size_t i = 0; i < tabs.size(); ++i) {
        UISelectItem* tab = tabs[i].Get();
        // A null entry still uses up its number, so the index bound to a button stays its position
        // in tabs: with a null at 1, the others are bound as 0 and 2.
        if (!tab) continue;
        if (!tab->Btn) tab->Btn = tab->GetSceneObject()->GetComponent<engine::Button>();
        const int index = static_cast<int>(i);
        Expansion::RemoveAndAddListener(
            tab->Btn.Get(), engine::ListenerKey::Named(this, "UISelectGroup.Press." + std::to_string(index)),
            [self = engine::Ref<UISelectGroup>(this), index] {
                if (auto* g = self.Get()) g->Press(index);
            });
        // Collected only when every tab carries one: a tab without a controller empties the list.
        if (auto* animator = tab->GetSceneObject()->GetComponent<engine::Animator>())
            _animators.emplace_back(animator);
        else
            _animators.clear();
    }
}

void UISelectGroup::Press(int tabIndex) {
    PlayTabSound();
    // A refused press leaves SelectIndex, the looks and a pending block as they were; only the
    // sound and OnLocked happen.
    if (Locked(tabIndex)) {
        if (OnLocked) OnLocked(tabIndex);
        return;
    }

    // Has to run before SelectIndex is overwritten, because the old value names the tab that plays
    // the hide clip. With the initial -1 there is no such tab and only the show clip can play.
    ScaleAnimation(SelectIndex, tabIndex);
    SelectIndex = tabIndex;

    for (size_t i = 0; i < tabs.size(); ++i) {
        UISelectItem* tab = tabs[i].Get();
        // An inactive tab keeps its last look until a press finds it active.
        if (!tab || !tab->GetSceneObject()->ActiveSelf()) continue;
        const int index = static_cast<int>(i);
        // The lock test is asked again for each tab, so one that was unlocked since the last press
        // changes its look here.
        if (Locked(index))
            tab->Execute(SelectItemState::Locked);
        else
            tab->Execute(index == tabIndex ? SelectItemState::Selected : SelectItemState::Unselected);
    }

    if (selectorRect) MoveSelectorNextFrame(engine::Ref<UISelectGroup>(this)).Forget();
    if (moveType != SelectMoveType::None) MoveSiblings(tabIndex);

    // The block is used up by the first press that passes the lock test. SetBlock(true) followed
    // by Press(2) selects and draws tab 2 without OnClick, and the press after that reports again.
    if (_isBlock) {
        _isBlock = false;
        return;
    }
    if (OnClick) OnClick(tabIndex);
}

void UISelectGroup::SwitchToUnlockTab(int index) {
    int firstUnlocked = -1;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (!Locked(static_cast<int>(i))) {
            firstUnlocked = static_cast<int>(i);
            break;
        }
    if (IsLocked && IsLocked(index)) {
        if (firstUnlocked == -1 || firstUnlocked == 0) return;
        index = firstUnlocked;
    }
    Press(index);
}

UISelectGroup& UISelectGroup::SetBlock(bool value) {
    _isBlock = value;
    return *this;
}

void UISelectGroup::ScaleAnimation(int last, int current) {
    if (_animators.empty() || animationType == SelectAnimationType::None) return;
    // Stops the waits of the animations the previous press started.
    _lastCancel.Cancel();
    _currentCancel.Cancel();
    // The clips below take their tokens from these new sources, not from the pair just cancelled.
    // Other animation types get this far too, so their presses also cancel earlier waits.
    _lastCancel = engine::CancellationTokenSource();
    _currentCancel = engine::CancellationTokenSource();
    if (animationType != SelectAnimationType::ScaleAnimation) return;

    // The list lines up with the tabs only when every tab has a controller; out of range is skipped.
    auto animatorAt = [this](int index) -> engine::Animator* {
        if (index < 0 || static_cast<size_t>(index) >= tabs.size() || !tabs[static_cast<size_t>(index)])
            return nullptr;
        if (static_cast<size_t>(index) >= _animators.size()) return nullptr;
        return _animators[static_cast<size_t>(index)].Get();
    };
    if (auto* hide = animatorAt(last))
        Expansion::PlayAnimator(hide, Expansion::GetClip(hide, ScaleHideClip), true, _lastCancel.Token())
            .Forget();
    if (auto* show = animatorAt(current))
        Expansion::PlayAnimator(show, Expansion::GetClip(show, ScaleShowClip), true, _currentCancel.Token())
            .Forget();
}

void UISelectGroup::MoveSiblings(int selected) {
    const bool moveFirst = moveType == SelectMoveType::MoveFirst_SelectorFirst ||
                           moveType == SelectMoveType::MoveFirst_SelectorLast;
    const bool selectorAfterTab = moveType == SelectMoveType::MoveFirst_SelectorFirst ||
                                  moveType == SelectMoveType::MoveLast_SelectorLast;
    engine::SceneObject* selector = selectorRect ? selectorRect->GetSceneObject() : nullptr;

    auto toEnd = [moveFirst](engine::SceneObject* obj) {
        if (moveFirst)
            obj->SetAsFirstSibling();
        else
            obj->SetAsLastSibling();
    };
    auto others = [moveFirst](engine::SceneObject* obj) {
        if (moveFirst)
            obj->SetAsLastSibling();
        else
            obj->SetAsFirstSibling();
    };

    const int count = static_cast<int>(tabs.size());
    for (int step = 0; step < count; ++step) {
        // Each call sends an object to one edge, so the walk runs in the direction that keeps the
        // unselected tabs in ascending order. With tabs 0, 1, 2 and 1 selected, moving first gives
        // 1, 0, 2 and moving last gives 0, 2, 1.
        const int i = moveFirst ? step : count - 1 - step;
        UISelectItem* tab = tabs[static_cast<size_t>(i)].Get();
        if (!tab) continue;
        engine::SceneObject* obj = tab->GetSceneObject();
        if (i != selected) {
            others(obj);
            continue;
        }
        // Whichever is moved second ends up outermost. For MoveFirst_SelectorFirst the tab goes to
        // the front and then the selector goes before it; for MoveFirst_SelectorLast the tab is
        // moved second and stands before the selector.
        if (selectorAfterTab) {
            toEnd(obj);
            if (selector) toEnd(selector);
        } else {
            if (selector) toEnd(selector);
            toEnd(obj);
        }
    }
}

engine::Task<void> UISelectGroup::MoveSelectorNextFrame(engine::Ref<UISelectGroup> self) {
    co_await engine::NextFrame(engine::CancellationToken::BoundTo(self.Get()));
    // The group is looked up again after the wait, since it may be gone by then.
    UISelectGroup* group = self.Get();
    if (!group || !group->selectorRect) co_return;
    // Read after the wait, so two presses within one frame both put the marker at the later tab.
    const int index = group->SelectIndex;
    if (index < 0 || static_cast<size_t>(index) >= group->tabs.size()) co_return;
    UISelectItem* tab = group->tabs[static_cast<size_t>(index)].Get();
    if (!tab) co_return;
    auto& selector = group->selectorRect->GetTransform();
    // Only x follows the tab; y is kept and z is set to 0. Both are local positions, so they line
    // up only when the tab and the marker share a parent space.
    selector.localPosition = {tab->GetTransform().localPosition.x, selector.localPosition.y, 0};
}

}  // namespace JQ
