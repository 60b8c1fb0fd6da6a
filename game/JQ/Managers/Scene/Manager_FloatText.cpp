/*
 * Shows a short message by taking an item from the pool, setting its text and running a tween
 * sequence on it. Init kills the running sequence, pops an item and passes it to StartMove, which
 * builds the next sequence and stores it in _sequence. The item goes back to the pool through the
 * sequence's kill callback, so replacing a message and destroying this component share one way of
 * returning it.
 */
#include "JQ/Managers/Scene/Manager_FloatText.h"

#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/UI/UIItem.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace JQ {

void Manager_FloatText::Init(const std::string& text, engine::Vector3 startPos, float offsetY) {
    // Killing sends the text on screen back to the pool, so only one is ever visible.
    if (_sequence.IsActive()) _sequence.Kill();
    auto* pool = Managers::Get<Manager_Pool>();
    if (!pool) {
        engine::Log::Warning("[JQ] Manager_FloatText: no pool manager; \"" + text + "\" is not shown");
        return;
    }
    engine::SceneObject* item = pool->Pop(PoolName, &textTemplate, textParent.Get());
    if (!item) return;
    // The squared length needs no root; 1e-10 matches a length of 0.00001, and anything shorter
    // counts as the zero vector.
    const float sq = startPos.x * startPos.x + startPos.y * startPos.y + startPos.z * startPos.z;
    const engine::Vector3 start = sq < 1e-10f ? engine::Vector3{0, -50, 0} : startPos;
    StartMove(item, text, start, offsetY).Forget();
}

engine::Task<void> Manager_FloatText::StartMove(engine::SceneObject* item, const std::string& text,
                                                engine::Vector3 startPos, float offsetY) {
    if (!item) return engine::Task<void>::CompletedTask();
    if (auto* ui = item->GetComponent<UIItem>())
        if (auto* txt = ui->Get<engine::Text>(0)) txt->SetText(text);
    engine::Transform& tr = item->GetTransform();
    tr.localPosition = startPos;
    item->SetActive(true);

    engine::Ref<engine::SceneObject> ref(item);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Join runs the rise alongside the fade-in, so the durations add up to 0.3 + 1.0 + 0.3 = 1.6.
    // The branch without a group also takes 1.6, with an interval in place of the fade-out.
    if (auto* group = item->GetComponent<engine::CanvasGroup>()) {
        seq.Append(engine::UITweens::Fade(*group, 1, 0.3f));
        seq.Join(engine::Tweens::LocalMoveY(tr, startPos.y + offsetY, 0.3f));
        seq.Append(engine::Tweens::Scale(tr, 1.0f, 1.0f));
        seq.Append(engine::UITweens::Fade(*group, 0, 0.3f));
    } else {
        seq.Append(engine::Tweens::LocalMoveY(tr, startPos.y + offsetY, 0.3f));
        seq.Append(engine::Tweens::Scale(tr, 1.0f, 1.0f));
        seq.AppendInterval(0.3f);
    }
    // On unscaled time the message keeps moving while game time is slowed or stopped.
    seq.SetUnscaled(true);
    // The item or the pool may be gone by the time of the kill, so the callback holds a Ref and
    // looks the pool up only then.
    seq.OnKill([ref] {
        auto* pool = Managers::Get<Manager_Pool>();
        if (ref && pool) pool->Push(PoolName, ref.Get());
    });
    _sequence = seq;
    _current = ref;
    // The text changed: fit the item to it now, not at the next layout pass.
    if (auto* rect = engine::GetRectTransform(item))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    return engine::Task<void>::CompletedTask();
}

void Manager_FloatText::OnDestroy() {
    if (_sequence.IsActive()) _sequence.Kill();
}

}  // namespace JQ
