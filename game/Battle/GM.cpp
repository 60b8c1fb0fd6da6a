/*
 * Directs a battle from the opening skill choice to its win or loss. Start opens the choice popup,
 * and its hide signal starts the game, which runs a countdown and then releases the wave spawner.
 * Kills fill a bar; a full bar freezes time and opens another choice, and closing that raises the
 * threshold. Popups work through the global time scale, so each path that freezes the battle
 * relies on another to release it. The end sequences are coroutines that outlast a frame and must
 * check that this object still exists.
 */
#include "Battle/GM.h"

#include <algorithm>
#include <cmath>

#include "Battle/Castle.h"
#include "Battle/Popup_Choose.h"
#include "Battle/RessourceSpawner.h"
#include "Battle/SkillManager.h"
#include "Battle/SoundManager.h"
#include "Battle/UnitButtonComponent.h"
#include "Battle/WaveSpawner.h"
#include "JQ/Constants/Const.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Countdown.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

void PlaySound(const std::string& clip, float volume = 1) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX(clip, volume);
}

void PlayMusic(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayBGM(clip, 0.5f);
}

void SetActive(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(active);
}

}  // namespace

// Managers are looked up on each call and may be null, so callers test the result before use.
Manager_Save* GM::SaveMgr() const {
    return Managers::Get<Manager_Save>();
}
Manager_Data* GM::DataMgr() const {
    return Managers::Get<Manager_Data>();
}
Manager_Pool* GM::PoolMgr() const {
    return Managers::Get<Manager_Pool>();
}
Manager_UI* GM::UIMgr() const {
    return Managers::Get<Manager_UI>();
}
Manager_Signal* GM::SignalMgr() const {
    return Managers::Get<Manager_Signal>();
}
Manager_Popup* GM::PopupMgr() const {
    return Managers::Get<Manager_Popup>();
}
Manager_Countdown* GM::CountdownMgr() const {
    return Managers::Get<Manager_Countdown>();
}

JQ::SkillManager* GM::SkillManager() const {
    return skillManager.Get();
}
JQ::Castle* GM::Castle() const {
    return castle.Get();
}

// Kills needed for choice n: 5 * 1.3^n + 2, rounded. This gives 8 for n = 1 (8.5 less a float
// error), 10 for n = 2 (10.45) and 13 for n = 3 (12.985).
int GM::CalculateK(int n) {
    const double b = static_cast<double>(1.3f);
    const double a = 5.0 * std::pow(b, n) + 2.0;
    return static_cast<int>(std::nearbyint(a));  // the default rounding mode sends halves to even
}

void GM::Awake() {
    Instance = this;
    Manager_Time::SetTimeScale(1);
    engine::Tweens::SetCapacity(500, 50);
    ScaleToFitCamera();
    if (auto* button = pauseButton.Get()) button->onClick.AddListener(this, &GM::OnPause);
    PlayMusic("Battle");
}

// Only freezes time; the handler for the popup's hide signal lets it run again.
void GM::OnPause() {
    Manager_Time::SetTimeScale(0);
    if (Manager_Popup* popups = PopupMgr()) popups->Show(PopupKey::Popup_Pause);
}

void GM::Start() {
    SetActive(block, false);
    // Must come before OpenChoose below, which asks the skill manager for its options.
    if (skillManager) skillManager->Init();
    if (resourceSpawner) resourceSpawner->Init();
    if (engine::Camera* cam = engine::Camera::Main())
        camAnim = cam->GetSceneObject()->GetComponent<engine::Animator>();
    if (Manager_Signal* bus = SignalMgr()) {
        bus->Subscribe<Signal_PopupShow>(this, &GM::OnSingal_PopupShow);
        bus->Subscribe<Signal_PopupHide>(this, &GM::OnSingal_PopupHide);
        // Lets OnDestroy undo the subscriptions only when they were made.
        _subscribed = true;
    }

    availableUnitTypes.clear();
    // The type all is present even with no roles selected; each selected role then adds its own
    // types, and ids without a role are passed over.
    availableUnitTypes.insert(UnitType::all);
    std::vector<std::string> selected;
    if (Manager_Save* save = SaveMgr()) selected = save->Save.SelectedRoleIds;
    if (Manager_Data* data = DataMgr(); data && data->Data()) {
        for (const std::string& id : selected) {
            const auto& roles = data->Data()->Roles;
            auto it = std::find_if(roles.begin(), roles.end(), [&](const Role& r) { return r.Id == id; });
            if (it == roles.end()) continue;
            for (UnitType t : it->UnitTypes) availableUnitTypes.insert(t);
        }
    }
    UpdateCharacterVisibility(selected);
    // This opening choice is shown without setting isChoose, so closing it starts the battle but
    // does not count as a threshold reached.
    OpenChoose();
}

void GM::OnDestroy() {
    if (Manager_Pool* pool = PoolMgr()) pool->Clear();
    // Unsubscribing precedes the Hide below, so a hide signal from it cannot start the game on an
    // object being destroyed.
    if (_subscribed) {
        if (Manager_Signal* bus = SignalMgr()) {
            bus->Unsubscribe<Signal_PopupShow>(this, &GM::OnSingal_PopupShow);
            bus->Unsubscribe<Signal_PopupHide>(this, &GM::OnSingal_PopupHide);
        }
        _subscribed = false;
    }
    // The popup layer outlives the scene: no card may reach this battle's skill manager.
    if (Manager_Popup* popups = PopupMgr(); popups && popups->IsShown(PopupKey::Popup_Choose))
        popups->Hide(PopupKey::Popup_Choose);
    if (Instance.Get() == this) Instance.Reset();
    // The time scale is global and would carry a pause into the next scene.
    Manager_Time::SetTimeScale(1);
}

// A button shows only if its unitName is among the selected role ids; an empty selection hides
// them all.
void GM::UpdateCharacterVisibility(const std::vector<std::string>& selectedRoleIds) {
    for (auto& ref : unitButtonComponents) {
        UnitButtonComponent* button = ref.Get();
        if (!button) continue;
        bool shown = std::find(selectedRoleIds.begin(), selectedRoleIds.end(), button->unitName) !=
                     selectedRoleIds.end();
        button->GetSceneObject()->SetActive(shown);
    }
}

// Levels up to 8 use background 1, levels 9 to 16 use 2 and later ones 3. Without a save, level 1
// is assumed.
int GM::GetBackGroundIndex() const {
    Manager_Save* save = SaveMgr();
    const int level = save ? save->Save.CurrentLevelIndex : 1;
    if (level < 9) return 1;
    if (level <= 16) return 2;
    return 3;
}

void GM::ScaleToFitCamera() {
    engine::Camera* cam = engine::Camera::Main();
    engine::SpriteRenderer* background = bg.Get();
    if (!cam || !background || !background->GetSprite()) return;
    auto* atlas = Managers::Get<Manager_Atlas>();
    if (atlas)
        if (const engine::Sprite* s = atlas->GetSprite("Background" + std::to_string(GetBackGroundIndex())))
            background->SetSprite(s);
    // Read again because the atlas may just have replaced the sprite, and the new one can differ
    // in size.
    const engine::Sprite* sprite = background->GetSprite();
    const float h = cam->orthographicSize;
    const float ppu = engine::SpritePixelsPerUnit;
    const float spriteW = static_cast<float>(sprite->width) / ppu;
    const float spriteH = static_cast<float>(sprite->height) / ppu;
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // The larger ratio makes the sprite cover the whole view, cropping the excess. With h = 5,
    // aspect 0.5 and a sprite of 8 by 12 units, the ratios are 0.625 and 0.833; 0.833 fills the
    // height and leaves the width 6.7 units for a view of 5.
    const float s = std::max(aspect * 2 * h / spriteW, 2 * h / spriteH);
    auto& t = background->GetTransform();
    t.localScale = {s, s, 1};
    const engine::Vector3 camPos = cam->GetTransform().Position();
    t.SetPosition({camPos.x, camPos.y, 0});

    WaveSpawner* waves = waveSpawner.Get();
    if (!waves) return;
    // Half extents of the scaled background in world units.
    const float W = spriteW * s * 0.5f, H = spriteH * s * 0.5f;
    const float x = camPos.x, y = camPos.y;
    // Corners first (top left, top right, bottom left, bottom right), then the middles of the
    // left, right, top and bottom edges.
    waves->SpriteWorldVertices = {{x - W, y + H, 0}, {x + W, y + H, 0}, {x - W, y - H, 0}, {x + W, y - H, 0},
                                  {x - W, y, 0},     {x + W, y, 0},     {x, y + H, 0},     {x, y - H, 0}};
}

void GM::OpenChoose() {
    // A declared win must not be interrupted by another choice.
    if (_winDeclared) return;
    Manager_Popup* popups = PopupMgr();
    if (!popups) return;
    auto* popup = popups->Show<Popup_Choose>(PopupKey::Popup_Choose);
    popup->Init(skillManager ? skillManager->GetSkillOptions(nullptr)
                             : std::vector<const SkillOptionData*>{});
}

void GM::OnSingal_PopupShow(const Signal_PopupShow&) {}

void GM::OnSingal_PopupHide(const Signal_PopupHide& signal) {
    if (signal.value == "Popup_Choose") {
        // Does nothing after the first choice, because StartGame guards itself.
        StartGame();
        // Only a choice earned by kills moves the threshold on. The count goes from 1 to 2 and the
        // need from 8 to 10; kills beyond the old threshold are dropped, not carried over.
        if (isChoose) {
            isChoose = false;
            chooseCount += 1;
            if (chooseText) chooseText->SetText(std::to_string(chooseCount));
            chooseValue = CalculateK(chooseCount);
            _totalEnemiesKilledThisGame = 0;
            RefreshSilder();
        }
        Manager_Time::SetTimeScale(1);
    } else if (signal.value == "Popup_Pause") {
        // Closing the pause over an open choice leaves the battle frozen for the choice.
        if (!isChoose) Manager_Time::SetTimeScale(1);
    }
}

// Runs once per battle and sets the first threshold, CalculateK(1) = 8, before any bar is drawn
// from it.
void GM::StartGame() {
    if (startedGame) return;
    startedGame = true;
    if (resourceSpawner) resourceSpawner->spawnObjects = true;
    _totalEnemiesKilledThisGame = 0;
    chooseCount = 1;
    if (chooseText) chooseText->SetText("1");
    chooseValue = CalculateK(1);
    RefreshSilder();
    StartCountdown(engine::Ref<GM>(this)).Forget();
}

// Takes a reference instead of using this, since the object may be destroyed while the coroutine
// waits; the token ties the waits to its lifetime.
engine::Task<void> GM::StartCountdown(engine::Ref<GM> self) {
    auto token = engine::CancellationToken::BoundTo(self.Get());
    WaveSpawner* waves = self->waveSpawner.Get();
    if (!waves) {
        engine::Log::Error("[GM] no wave spawner: the battle cannot start");
        co_return;
    }
    // Called before HasLevelData is tested; without level data the battle goes no further.
    waves->PreStartGame();
    if (!waves->HasLevelData()) co_return;
    // The ten second countdown runs only when there is a text to show it; otherwise the waves
    // start at once.
    if (waves->waveCount) {
        for (int i = 10; i >= 1; --i) {
            if (auto* text = self->waveSpawner->WaveCount()) text->SetText(std::to_string(i));
            // Scaled time, so a pause or an open choice also holds the countdown.
            co_await engine::Delay(1.0, engine::TimeKind::Scaled, token);
        }
    }
    // Either object may have gone during the last wait.
    if (!self || !self->waveSpawner) co_return;
    self->waveSpawner->StartGame();
    if (self->castle) self->castle->startedGame = true;
}

float GM::ChooseProgress() const {
    // Kills since the last choice over the kills this threshold needs.
    const int need = chooseValue;
    // Avoids dividing by zero when no threshold has been set. With a need of 8, two kills give
    // 0.25.
    if (need <= 0) return 0;
    return std::clamp(static_cast<float>(_totalEnemiesKilledThisGame) / static_cast<float>(need), 0.0f, 1.0f);
}

void GM::RefreshSilder() {
    if (chooseImg) chooseImg->SetFillAmount(ChooseProgress());
}

// Counts a kill, opens a choice at the threshold and reports task progress. Between a declared win
// and gameOver, kills still count but open no choice.
void GM::KillEnemy() {
    if (gameOver) return;
    _totalEnemiesKilledThisGame += 1;
    // isChoose keeps further kills from opening a second choice while one is pending.
    if (_totalEnemiesKilledThisGame >= chooseValue && !isChoose && !_winDeclared) {
        isChoose = true;
        Manager_Time::SetTimeScale(0);
        OpenChoose();
    }
    // Runs after the choice opens, so the bar stands full behind it until the choice closes.
    RefreshSilder();
    Manager_UI* ui = UIMgr();
    // The bus held by the UI manager is preferred; the global one is the fallback.
    Manager_Signal* bus = ui && ui->SignalMgr ? ui->SignalMgr.Get() : SignalMgr();
    if (bus) {
        bus->Fire(Signal_TaskProgress(DailyTaskType::KillEnermy));
        bus->Fire(Signal_MainTaskProgress(MainTaskType::KillEnermy));
    }
}

int GM::GetStar() const {
    return castle ? castle->GetStar() : 1;
}

// Builds the reward list for the current level from the stars earned. The list is empty without
// data or a save, and a missing table row simply adds nothing.
std::vector<RewardData> GM::GetLevelRewardData() const {
    std::vector<RewardData> out;
    Manager_Data* data = DataMgr();
    Manager_Save* save = SaveMgr();
    if (!data || !save) return out;
    const int chapter = save->Save.CurrentChapterIndex, level = save->Save.CurrentLevelIndex;
    const int r = GetStar();
    // Scales gold only: full at three stars, 0.7 at two and 0.3 below that.
    const float m = r == 3 ? 1.0f : r == 2 ? 0.7f : 0.3f;
    if (const LevelRewardData* row = data->GetLevelRewardData(chapter, level)) {
        for (const RewardData& reward : row->Rewards) {
            if (reward.Currency == CurrencyType::Gold) {
                const float amount = m * static_cast<float>(reward.Amount);
                // Rounded up, so a small reward never shrinks to nothing: 25 gold at one star is
                // 7.5 and pays 8.
                out.push_back({CurrencyType::Gold, static_cast<int32_t>(std::ceil(amount))});
            } else {
                out.push_back(reward);
            }
        }
    }
    // Soldier and monster rewards are granted at three stars only.
    if (r == 3) {
        if (const SoilderRewardData* row = data->GetSoilderRewardData(chapter, level))
            out.insert(out.end(), row->Rewards.begin(), row->Rewards.end());
        if (const MonsterRewardData* row = data->GetMonsterRewardData(chapter, level))
            out.insert(out.end(), row->Rewards.begin(), row->Rewards.end());
    }
    return out;
}

void GM::GameWin() {
    if (gameOver || _winDeclared) return;
    // Set before anything else, so neither a defeat nor a new choice can follow; gameOver itself
    // turns true only after the delay in WinSequence.
    _winDeclared = true;
    SetActive(block, true);
    if (castle) castle->Win();
    PlaySound("Win");
    if (Manager_Popup* popups = PopupMgr(); popups && popups->IsShown(PopupKey::Popup_Choose))
        popups->Hide(PopupKey::Popup_Choose);
    WinSequence(engine::Ref<GM>(this)).Forget();
}

engine::Task<void> GM::WinSequence(engine::Ref<GM> self) {
    // Unscaled time, so the win screen arrives even if a choice or pause had frozen the battle.
    co_await engine::Delay(1.0, engine::TimeKind::Unscaled, engine::CancellationToken::BoundTo(self.Get()));
    if (!self) co_return;
    GM& gm = *self;
    SetActive(gm.block, false);
    if (Manager_Popup* popups = gm.PopupMgr()) popups->Show(PopupKey::Popup_Win);
    gm.gameOver = true;
    Manager_UI* ui = gm.UIMgr();
    if (ui) ui->ClaimRward(gm.GetLevelRewardData(), false);

    Manager_Save* save = gm.SaveMgr();
    if (save) {
        JQ::Save& s = save->Save;
        LevelSaveData& record = save->GetLevelSaveData(s.CurrentChapterIndex, s.CurrentLevelIndex);
        // Replaying a level with fewer stars keeps the better record.
        record.Star = std::max(record.Star, static_cast<int32_t>(gm.GetStar()));
        // Progress moves only when the level just won is the furthest one reached, so replays
        // unlock nothing. Winning level MaxLevel moves on to level 1 of the next chapter.
        if (s.CurrentChapterIndex == s.LastChapterIndex && s.CurrentLevelIndex == s.LastLevelIndex) {
            s.LastLevelIndex += 1;
            if (s.LastLevelIndex > Const::MaxLevel) {
                s.LastChapterIndex += 1;
                s.LastLevelIndex = 1;
            }
        }
        // Written after both the star record and the progress have changed, so one save holds them
        // together.
        save->SaveData(true);
    }
    Manager_Signal* bus = ui && ui->SignalMgr ? ui->SignalMgr.Get() : gm.SignalMgr();
    if (bus) {
        bus->Fire(Signal_TaskProgress(DailyTaskType::Battle));
        bus->Fire(Signal_MainTaskProgress(MainTaskType::LevelCompleted));
    }
}

void GM::GameOver() {
    if (gameOver || _winDeclared) return;
    // Unlike a win, a defeat sets gameOver at once, so later kills are ignored.
    gameOver = true;
    PlaySound("Lose");
    if (Manager_Popup* popups = PopupMgr(); popups && popups->IsShown(PopupKey::Popup_Choose))
        popups->Hide(PopupKey::Popup_Choose);
    LoseSequence(engine::Ref<GM>(this)).Forget();
}

engine::Task<void> GM::LoseSequence(engine::Ref<GM> self) {
    SetActive(self->block, true);
    // Scaled time: a time scale of 0 would hold back the lose popup. The block stays active during
    // the wait.
    co_await engine::Delay(1.0, engine::TimeKind::Scaled, engine::CancellationToken::BoundTo(self.Get()));
    if (!self) co_return;
    if (Manager_Popup* popups = self->PopupMgr()) popups->Show(PopupKey::Popup_Lose);
    SetActive(self->block, false);
}

// Continues a lost battle: time runs, the wave spawner and castle are told to recover, and 1000
// gold is added. Clearing gameOver lets kills count and a further defeat register.
void GM::OnClick_Receive() {
    Manager_Time::SetTimeScale(1);
    if (waveSpawner) waveSpawner->ReceiveGame();
    if (castle) castle->ReceiveHeal();
    gameOver = false;
    gold += 1000;
}

void GM::OnClick_BackHome() {
    // Empties the pool before the scene is left.
    if (Manager_Pool* pool = PoolMgr()) pool->Clear();
    GetSceneObject()->GetRuntime()->LoadScene("Main");
    if (Manager_Popup* popups = PopupMgr()) popups->Show(PopupKey::Popup_Loading);
    Manager_Time::SetTimeScale(1);
    PlayMusic("Main");
}

void GM::OnClick_ReStartGame() {
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    // Reloads the active scene by name, so the battle begins again with the same scene.
    rt->LoadScene(rt->ActiveSceneName());
    if (Manager_Popup* popups = PopupMgr()) popups->Show(PopupKey::Popup_Loading);
    Manager_Time::SetTimeScale(1);
}

const GgoblinDatas* GM::GetMonsterGroup(MonsterGroupType type) const {
    return waveSpawner ? waveSpawner->GetMonsterGroup(type) : nullptr;
}

void GM::AddMonsterGroup(MonsterGroupBehaviour* group) {
    if (waveSpawner) waveSpawner->AddMonsterGroup(group);
}

void GM::Update() {
    // While time is frozen the displays keep their last figures; changes appear once it runs
    // again.
    if (Manager_Time::TimeScale() == 0) return;
    if (goldDisplay) goldDisplay->SetText(std::to_string(gold));
    if (manaDisplay) manaDisplay->SetText(std::to_string(mana));
    // Squad placement input joins here.
}

}  // namespace JQ
