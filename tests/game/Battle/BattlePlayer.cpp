/*
 * Drives a loaded battle through scripted button presses, taps and drags, and reads the outcome
 * back from the popups and the active pool. Play is the loop: each turn it stops on a win or loss,
 * clears an open choice, or else buys, gathers and fires before letting a second pass. World
 * points go through ScreenOf to become pointer positions. Waiting steps the shared runtime, so the
 * battle moves on meanwhile.
 */
#include "tests/game/Battle/BattlePlayer.h"

#include "Battle/GM.h"
#include "Battle/GroupBehaviour.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/RessourceSpot.h"
#include "Battle/RoleBehaviour.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

namespace JQ::testing {
namespace {

bool IsShown(PopupKey key) {
    auto* popups = Managers::Get<Manager_Popup>();
    return popups && popups->IsShown(key);
}

}  // namespace

bool BattlePlayer::Won() const {
    return IsShown(PopupKey::Popup_Win);
}

bool BattlePlayer::Lost() const {
    return IsShown(PopupKey::Popup_Lose);
}

void BattlePlayer::Seconds(double s) {
    // 60 steps make a second; adding 0.5 rounds to the nearest step, so 0.33 gives 19.8 and runs
    // 20.
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) _rt.Step();
}

engine::Vector2 BattlePlayer::ScreenOf(engine::Vector3 world) const {
    engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool BattlePlayer::PlaceSquad(const std::string& kind, engine::Vector3 at) {
    engine::ScriptedInput input(_rt);
    if (!input.PressButton("Unit_" + kind)) return false;
    if (!engine::Camera::Main()) return false;
    input.Tap(ScreenOf(at));
    return true;
}

void BattlePlayer::SendVillagers() {
    GM* gm = GM::Instance.Get();
    if (!gm) return;
    std::vector<RessourceSpot*> spots = gm->PoolActive->GetComponentsInChildren<RessourceSpot>();
    if (spots.empty()) return;
    for (auto* squad : gm->PoolActive->GetComponentsInChildren<GroupBehaviour>()) {
        RoleBehaviour* leader = squad->Leader.Get();
        if (squad->unitName != "villager" || !leader || leader->IsDead()) continue;
        const engine::Vector3 at = leader->GetTransform().Position();
        RessourceSpot* nearest = nullptr;
        float best = 0;
        for (auto* spot : spots) {
            const float d = (spot->GetTransform().Position() - at).Magnitude();
            if (!nearest || d < best) nearest = spot, best = d;
        }
        // A squad this close counts as already there, so the next one gets its chance.
        if (best < 0.5f) continue;
        engine::ScriptedInput input(_rt);
        input.Drag(ScreenOf(at), ScreenOf(nearest->GetTransform().Position()), 20);
        return;  // one drag a turn, as a finger would
    }
}

bool BattlePlayer::MonstersOnField() const {
    GM* gm = GM::Instance.Get();
    if (!gm) return false;
    for (auto* m : gm->PoolActive->GetComponentsInChildren<MonsterBehaviour>())
        if (m->health > 0) return true;
    return false;
}

bool BattlePlayer::TakeCard(int i) {
    engine::ScriptedInput input(_rt);
    input.Step(20);  // past the show animation
    if (!input.PressButton("Card" + std::to_string(i))) return false;
    // Gives up after 240 steps, 4 seconds, so a stuck popup ends in false rather than a hang.
    for (int guard = 0; guard < 240 && IsShown(PopupKey::Popup_Choose); ++guard) _rt.Step();
    return !IsShown(PopupKey::Popup_Choose);
}

void BattlePlayer::Play(const std::vector<std::string>& kinds, double seconds) {
    int placed = 0;
    for (int t = 0; t < static_cast<int>(seconds); ++t) {
        if (Won() || Lost()) return;
        if (IsShown(PopupKey::Popup_Choose)) {
            TakeCard(0);
            // TakeCard has already stepped the runtime, so this turn skips the one-second wait.
            continue;
        }
        if (!kinds.empty()) {
            // placed moves on after a successful placement alone, so an unaffordable kind keeps
            // its turn.
            const std::string& kind = kinds[static_cast<size_t>(placed) % kinds.size()];
            if (GroupBehaviour::CanAfford(kind)) {
                // Rows repeat after 4 and columns after 3, giving 12 distinct spots: placed = 5
                // gives y = -0.5 and x = -1.6.
                const float y = -1.5f + static_cast<float>(placed % 4);
                if (PlaceSquad(kind, {-2.2f + 0.3f * static_cast<float>(placed % 3), y, 0})) ++placed;
            }
            SendVillagers();
        }
        if (MonstersOnField()) {
            engine::ScriptedInput input(_rt);
            // The results are ignored: a button that cannot be pressed does not stop the turn.
            input.PressButton("Btn_Cannon");
            input.PressButton("Btn_Bomb");
        }
        Seconds(1);
    }
}

}  // namespace JQ::testing
