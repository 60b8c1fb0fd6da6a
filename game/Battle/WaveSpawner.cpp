/*
 * Runs the waves of a level. PreStartGame copies the level's data and picks the first entry
 * points, then StartGame launches one coroutine that spawns each wave's groups and waits until
 * enough defeats are reported. The coroutine and OnEnemyDefeated share waitingForWaveClear and the
 * two enemy counters, and that is how a kill elsewhere in the battle moves the sequence on.
 * PreStartGame has to come before StartGame, which does nothing without level data. After the last
 * wave the coroutine reports the win to GM.
 */
#include "Battle/WaveSpawner.h"

#include <algorithm>
#include <numeric>

#include "Battle/FireEffect.h"
#include "Battle/GM.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/SkillManager.h"
#include "Battle/SoundManager.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

// Distinct indices 0..count-1 in random order: each keyed by a draw, then sorted by key.
std::vector<int> ShuffledIndices(size_t count) {
    // GetNextSpawnPoint draws from this same stream, so one draw more or less here shifts its
    // later picks too.
    auto& random = engine::RandomStreams::Gameplay();
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(count);
    for (size_t i = 0; i < count; ++i) keyed.emplace_back(random.NextFloat(), static_cast<int>(i));
    // Draws 0.7, 0.1, 0.4 give the order 1, 2, 0. The sort is stable, so equal draws keep index
    // order and the result depends on the draws alone.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(count);
    for (auto& k : keyed) out.push_back(k.second);
    return out;
}

}  // namespace

void WaveSpawner::Awake() {
    Instance = this;
}

void WaveSpawner::OnDestroy() {
    // Clears only its own entry: if a newer spawner has already taken Instance, that one stays
    // reachable.
    if (Instance.Get() == this) Instance.Reset();
}

engine::Text* WaveSpawner::WaveCount() const {
    return waveCount.Get();
}

// Takes a 1-based wave number: wave 3 gives 4 points, and a number outside 1 to 5 gives 8.
int WaveSpawner::GetSpawnPointCountForWave(int waveNumber) {
    static constexpr int points[] = {1, 2, 4, 6, 8};
    if (waveNumber < 1 || waveNumber > 5) return 8;
    return points[waveNumber - 1];
}

void WaveSpawner::UpdateCurrentWaveSpawnPoints() {
    // The full point list is built on the first call and kept; later calls only choose from it.
    // Spots whose object is gone are left out.
    if (SpriteWorldVertices.empty()) {
        std::vector<engine::Vector3> spots;
        for (auto& ref : spawnSpots)
            if (auto* o = ref.Get()) spots.push_back(o->GetTransform().Position());
        _randomizedSpawnPoints.clear();
        for (int i : ShuffledIndices(spots.size()))
            _randomizedSpawnPoints.push_back(spots[static_cast<size_t>(i)]);
        SpriteWorldVertices = _randomizedSpawnPoints;
    }
    // currentWaveInLevel counts from 0, hence the + 1. The cap means the resize below can only
    // shorten the list; growing it would add zeros, which repeat point 0.
    const size_t n = std::min(static_cast<size_t>(GetSpawnPointCountForWave(currentWaveInLevel + 1)),
                              SpriteWorldVertices.size());
    std::vector<int> indices = ShuffledIndices(SpriteWorldVertices.size());
    indices.resize(n);
    _currentWaveSpawnPoints.clear();
    for (int i : indices) _currentWaveSpawnPoints.push_back(SpriteWorldVertices[static_cast<size_t>(i)]);
    ShowWaveTips(indices);
}

void WaveSpawner::ShowWaveTips(const std::vector<int>& indices) {
    for (int i : indices)
        if (i >= 0 && static_cast<size_t>(i) < waveTips.size())
            if (auto* tip = waveTips[static_cast<size_t>(i)].Get()) tip->SetActive(true);
}

void WaveSpawner::HideWaveTips() {
    for (auto& ref : waveTips)
        if (auto* tip = ref.Get()) tip->SetActive(false);
}

void WaveSpawner::SetFires(bool burning) {
    for (auto& ref : fireEffects) {
        FireEffect* fire = ref.Get();
        if (!fire) continue;
        if (burning)
            fire->ActivateFire();
        else
            fire->DeactivateFire();
    }
}

// Draws with replacement, so two groups of a wave may enter at the same point. With no points
// chosen it falls back to the full list, then to the live spawn spots, and with none of these it
// returns a default vector.
engine::Vector3 WaveSpawner::GetNextSpawnPoint() {
    if (_currentWaveSpawnPoints.empty()) {
        _currentWaveSpawnPoints = SpriteWorldVertices;
        if (_currentWaveSpawnPoints.empty())
            for (auto& ref : spawnSpots)
                if (auto* o = ref.Get()) _currentWaveSpawnPoints.push_back(o->GetTransform().Position());
    }
    if (_currentWaveSpawnPoints.empty()) return {};
    auto at = engine::RandomStreams::Gameplay().NextBelow(_currentWaveSpawnPoints.size());
    return _currentWaveSpawnPoints[static_cast<size_t>(at)];
}

const GgoblinDatas* WaveSpawner::FindGoblin(MonsterGroupType type) const {
    for (const GgoblinDatas& g : goblins)
        if (g.type == type) return &g;
    return nullptr;
}

void WaveSpawner::PreStartGame() {
    waveNum = 0;
    currentWaveInLevel = 0;
    _hasLevelData = false;
    auto* data = Managers::Get<Manager_Data>();
    auto* save = Managers::Get<Manager_Save>();
    const LevelData* level = nullptr;
    if (data && save)
        level = data->GetLevelData(save->Save.CurrentChapterIndex, save->Save.CurrentLevelIndex);
    if (!level) {
        engine::Log::Error("[WaveSpawner] no level data for " +
                           (save ? std::to_string(save->Save.CurrentChapterIndex) + "-" +
                                       std::to_string(save->Save.CurrentLevelIndex)
                                 : std::string("the current level")) +
                           ": the battle does not start");
        currentLevelData = LevelData{};
    } else {
        // A copy, so the wave count can be corrected below without touching the data manager's
        // table.
        currentLevelData = *level;
        _hasLevelData = true;
        if (currentLevelData.Wave > static_cast<int>(currentLevelData.WaveDatas.size())) {
            engine::Log::Warning("[WaveSpawner] level " + std::to_string(level->Chapter) + "-" +
                                 std::to_string(level->Level) + " asks for " + std::to_string(level->Wave) +
                                 " waves but lists " + std::to_string(level->WaveDatas.size()));
            // WaveSequence indexes WaveDatas by wave, so Wave may not exceed the list: 5 waves
            // asked with 3 listed becomes 3.
            currentLevelData.Wave = static_cast<int>(currentLevelData.WaveDatas.size());
        }
        if (currentLevelData.Wave < 0) currentLevelData.Wave = 0;
    }
    SetFires(false);
    HideWaveTips();
    // Needs currentWaveInLevel already back at 0. WaveSequence picks points only from the second
    // wave on, so the first wave's points and tips come from here.
    UpdateCurrentWaveSpawnPoints();
}

void WaveSpawner::StartGame() {
    // The _running test keeps a second call from starting another sequence beside the first.
    if (!_hasLevelData || _running) return;
    _running = true;
    WaveSequence(engine::Ref<WaveSpawner>(this)).Forget();
}

engine::Task<void> WaveSpawner::WaveSequence(engine::Ref<WaveSpawner> self) {
    // Each wait below takes this token, tied to the spawner. self is used after the waits without
    // a null check, so a new wait must take the token too.
    auto token = engine::CancellationToken::BoundTo(self.Get());
    using engine::TimeKind;
    while (self->currentWaveInLevel < self->currentLevelData.Wave) {
        if (self->waitingForWaveClear) {
            co_await engine::NextFrame(token);
            continue;
        }
        // The first wave enters at once. Later ones choose new points and show their tips first,
        // then count from 10 to 1 in scaled time.
        if (self->waveNum > 0) {
            self->UpdateCurrentWaveSpawnPoints();
            for (int i = 10; i >= 1; --i) {
                if (auto* text = self->WaveCount()) text->SetText(std::to_string(i));
                co_await engine::Delay(1.0, TimeKind::Scaled, token);
            }
        }
        self->waveNum += 1;
        if (auto* text = self->WaveCount()) text->SetText("Wave " + std::to_string(self->waveNum));
        self->HideWaveTips();

        const WaveData& wave =
            self->currentLevelData.WaveDatas[static_cast<size_t>(self->currentWaveInLevel)];
        // Only entries with a template count, because the spawn loop passes over the others and
        // nobody could defeat them. Three entries with one unknown kind make a total of 2.
        int counted = 0;
        for (const WaveMonsterData& entry : wave.WaveMonsterDatas) {
            if (self->FindGoblin(entry.Monster))
                ++counted;
            else
                engine::Log::Error("[WaveSpawner] no group template of kind " +
                                   std::string(engine::EnumName(entry.Monster)) + ": the entry is skipped");
        }
        // Counters and flag are set before the first group appears: a defeat may come in during
        // the delays between groups, and OnEnemyDefeated drops it while the flag is false.
        self->totalEnemiesInCurrentWave = counted;
        self->defeatedEnemiesInCurrentWave = 0;
        self->waitingForWaveClear = true;
        self->SetFires(true);
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX("WaveOver", 1);

        // Copied because the loop suspends between entries. A PreStartGame in the meantime
        // replaces currentLevelData, and a reference into it would dangle.
        const std::vector<WaveMonsterData> entries = wave.WaveMonsterDatas;
        for (const WaveMonsterData& entry : entries) {
            GM* gm = GM::Instance.Get();
            Manager_Pool* pool = gm ? gm->PoolMgr() : Managers::Get<Manager_Pool>();
            if (const GgoblinDatas* goblin = self->FindGoblin(entry.Monster); goblin && pool) {
                engine::SceneObject* parent = gm ? gm->PoolActive.Get() : nullptr;
                auto* group = pool->Pop<MonsterGroupBehaviour>(goblin->poolName,
                                                               &goblin->monsterGroupBehaviour, parent);
                if (group) {
                    auto& t = group->GetTransform();
                    // A group from the pool may have been used before, so position, rotation and
                    // scale are all set afresh.
                    t.SetPosition(self->GetNextSpawnPoint());
                    t.SetRotationZ(0);
                    t.localScale = {1, 1, 1};
                    group->TakeCost(entry.Level);
                    self->monsterGroupBehaviours.emplace_back(group);
                }
            }
            // Waits after each entry, the last and the skipped ones too: five entries at a
            // unitDelay of 2 take 10 scaled seconds.
            co_await engine::Delay(self->unitDelay, TimeKind::Scaled, token);
        }

        while (true) {
            GM* gm = GM::Instance.Get();
            // While the game is lost the loop goes on waiting even if all defeats are in, so no
            // further wave starts and no win is declared.
            const bool lost = gm && gm->gameOver;
            if (self->defeatedEnemiesInCurrentWave >= self->totalEnemiesInCurrentWave && !lost) break;
            co_await engine::NextFrame(token);
        }
        self->SetFires(false);
        co_await engine::Delay(1.0, TimeKind::Scaled, token);
        // Cleared only after the one second pause, so a defeat reported during it still counts and
        // pays gold.
        self->waitingForWaveClear = false;
        self->currentWaveInLevel += 1;
        self->monsterGroupBehaviours.clear();
    }
    // Cleared before GameWin, so IsRunning is already false for whatever the win sets off.
    self->_running = false;
    if (GM* gm = GM::Instance.Get()) gm->GameWin();
}

void WaveSpawner::OnEnemyDefeated() {
    if (!waitingForWaveClear) return;
    defeatedEnemiesInCurrentWave += 1;
    GM* gm = GM::Instance.Get();
    JQ::SkillManager* skills = gm ? gm->SkillManager() : nullptr;
    // skills comes from gm, so a non-null skills means gm is non-null too.
    if (skills && skills->killAddGoldValue > 0) gm->ChangeGold(skills->killAddGoldValue);
}

void WaveSpawner::ReceiveGame() {
    for (size_t i = monsterGroupBehaviours.size(); i-- > 0;) {
        MonsterGroupBehaviour* group = monsterGroupBehaviours[i].Get();
        if (!group || group->IsAllUnitsDead()) continue;
        // A copy, so the loop stays valid even if destroying a unit changes the group's own list.
        const auto units = group->units;
        for (auto& ref : units) {
            MonsterBehaviour* unit = ref.Get();
            if (!unit || unit->IsDead() || !unit->GetSceneObject()->ActiveInHierarchy()) continue;
            unit->ResetTarget();
            unit->DestroyUnit();
        }
    }
}

const GgoblinDatas* WaveSpawner::GetMonsterGroup(MonsterGroupType type) const {
    return FindGoblin(type);
}

void WaveSpawner::AddMonsterGroup(MonsterGroupBehaviour* group) {
    // Makes the group reachable for ReceiveGame until the wave ends and the list is cleared. The
    // wave's enemy total is not raised.
    if (group) monsterGroupBehaviours.emplace_back(group);
}

}  // namespace JQ
