/*
 * Turns the saved claim flags and the current day into a card's visible state and drives its
 * animations. Init fills the title and rewards, gets the state from SevenDayModel and starts a
 * one-shot clip through Play; when that clip completes, a handler swaps in the looping clip of the
 * same state. ClaimUE runs the claimed part of this path on a card already set up, without reading
 * the save. Clips go on track 0, so a new one replaces what that skeleton was playing.
 */
#include "UI/SevenDayItem.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "UI/SevenDayModel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace JQ {

void SevenDayItem::Init(const SevenDayData& data) {
    // Days are configured from 1, while the flags and NewDay count from 0: Day 3 becomes index 2.
    index = data.Day - 1;
    if (engine::Text* t = title.Get()) t->SetText(Expansion::TermText("Popup_Name_Day", data.Day));
    Manager_Save* save = Managers::Get<Manager_Save>();
    Manager_Data* config = Managers::Get<Manager_Data>();
    // Without a save only the index and title are set; rewards, marks and animations stay as they
    // were.
    if (!save) return;
    const Save& record = save->Save;
    const MakeMoney* money =
        config ? config->GetMakeMoney(record.LastChapterIndex, record.LastLevelIndex) : nullptr;
    for (size_t k = 0; k < rewardItems.size(); ++k) {
        RewardItem* item = rewardItems[k].Get();
        if (!item) continue;
        // With three widgets and two rewards the third widget is hidden. Rewards beyond the last
        // widget are not shown.
        const bool used = k < data.Rewards.size();
        item->GetSceneObject()->SetActive(used);
        if (used) item->Init(data.Rewards[k], SevenDayModel::LevelGold(data.Rewards[k], money));
    }
    const SevenDayCardState state =
        SevenDayModel::Card(index, record.NewDay, record.ClaimDays, record.ClaimDaysDouble);
    // This mark depends on the day alone, so today's card keeps it after its state has become
    // Claimed.
    if (engine::SceneObject* o = selectObj.Get()) o->SetActive(index == record.NewDay);
    if (engine::SkeletonAnimation* c = claimedSkeleton.Get())
        c->GetSceneObject()->SetActive(state == SevenDayCardState::Claimed);
    if (engine::SceneObject* o = expiredObj.Get()) o->SetActive(state == SevenDayCardState::Missed);
    // The icons start at zero width and height so that RewardUE, called at the end, can grow them
    // to full size.
    for (auto& icon : sevenDayIcon)
        if (engine::SceneObject* o = icon.Get()) o->GetTransform().localScale = {0, 0, 1};

    const SkeletonClips clips = SevenDayModel::CardClips(state);
    switch (state) {
        case SevenDayCardState::Today:
            Play(skeleton.Get(), clips.start, &SevenDayItem::OnAnimationComplete_Current);
            break;
        case SevenDayCardState::Future:
            Play(skeleton.Get(), clips.start, &SevenDayItem::OnAnimationComplete_Lock);
            break;
        case SevenDayCardState::Claimed:
            Play(skeleton.Get(), clips.start, &SevenDayItem::OnAnimationComplete_Claimed);
            PlayOverlay();
            break;
        case SevenDayCardState::Missed:
            // A missed day uses the claimed clips but no overlay, whose object was switched off
            // above.
            Play(skeleton.Get(), clips.start, &SevenDayItem::OnAnimationComplete_Claimed);
            break;
    }
    RewardUE();
}

void SevenDayItem::Play(engine::SkeletonAnimation* s, const std::string& once, Completion done) {
    if (!s) return;
    auto entry = s->SetAnimation(0, once, false);
    // The listener holds a Ref and checks it on completion, so the handler runs only if the
    // reference still yields a card.
    engine::Ref<SevenDayItem> self(this);
    if (entry)
        entry->AddCompleteListener(
            [self, done](engine::TrackEntry& e) {
                if (SevenDayItem* item = self.Get()) (item->*done)(e);
            },
            this);
}

void SevenDayItem::PlayOverlay() {
    Play(claimedSkeleton.Get(), SevenDayModel::OverlayClips(index).start,
         &SevenDayItem::OnAnimationComplete_ClaimedSkeleton);
}

void SevenDayItem::RewardUE() {
    // Each icon waits half a second and then grows for half a second, on unscaled time, so a
    // slowed or paused game clock does not hold it up.
    for (auto& icon : sevenDayIcon)
        if (engine::SceneObject* o = icon.Get())
            engine::Tweens::Scale(o->GetTransform(), 1.0f, 0.5f).SetDelay(0.5f).SetUnscaled(true);
}

void SevenDayItem::ClaimUE() {
    // Init hides the overlay on an unclaimed card, so it has to be switched on before PlayOverlay
    // starts its clip.
    if (engine::SkeletonAnimation* c = claimedSkeleton.Get()) c->GetSceneObject()->SetActive(true);
    Play(skeleton.Get(), SevenDayModel::CardClips(SevenDayCardState::Claimed).start,
         &SevenDayItem::OnAnimationComplete_Claimed);
    PlayOverlay();
}

void SevenDayItem::OnAnimationComplete_Claimed(engine::TrackEntry& entry) {
    entry.DetachCurrentListener();
    if (engine::SkeletonAnimation* s = skeleton.Get())
        s->SetAnimation(0, SevenDayModel::CardClips(SevenDayCardState::Claimed).loop, true);
}

void SevenDayItem::OnAnimationComplete_Current(engine::TrackEntry& entry) {
    entry.DetachCurrentListener();
    if (engine::SkeletonAnimation* s = skeleton.Get())
        s->SetAnimation(0, SevenDayModel::CardClips(SevenDayCardState::Today).loop, true);
}

void SevenDayItem::OnAnimationComplete_Lock(engine::TrackEntry& entry) {
    entry.DetachCurrentListener();
    if (engine::SkeletonAnimation* s = skeleton.Get())
        s->SetAnimation(0, SevenDayModel::CardClips(SevenDayCardState::Future).loop, true);
}

void SevenDayItem::OnAnimationComplete_ClaimedSkeleton(engine::TrackEntry& entry) {
    entry.DetachCurrentListener();
    // The loop is looked up by index again, so index must not change between the start clip and
    // its completion.
    if (engine::SkeletonAnimation* c = claimedSkeleton.Get())
        c->SetAnimation(0, SevenDayModel::OverlayClips(index).loop, true);
}

}  // namespace JQ
