#pragma once
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/LevelData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace engine {
struct AudioClip;
class Text;
}  // namespace engine

namespace JQ {

class FireEffect;
class MonsterGroupBehaviour;
class RessourceSpawner;

// The group template of one group kind. Our templates are builders, so the pool name the
// template's group carries is kept beside it.
struct GgoblinDatas {
    MonsterGroupType type = MonsterGroupType::RedGoblin;
    engine::Template monsterGroupBehaviour;
    std::string poolName;
};

// Turns the level's wave table into monster groups: chooses the border points each wave enters
// by, counts down between waves, pops the groups, counts their defeats and declares the win.
class WaveSpawner : public engine::Component {
public:
    engine::Ref<RessourceSpawner> _resourceSpawner;
    std::vector<GgoblinDatas> goblins;
    std::vector<engine::Ref<engine::SceneObject>> spawnSpots;
    std::vector<engine::Ref<FireEffect>> fireEffects;
    engine::Ref<engine::Text> waveCount;
    std::vector<std::shared_ptr<const engine::AudioClip>> waveMusic;
    std::vector<std::shared_ptr<const engine::AudioClip>> peaceMusic;
    std::vector<engine::Ref<engine::SceneObject>> waveTips;
    LevelData currentLevelData;
    int currentWaveInLevel = 0;
    bool waitingForWaveClear = false;
    int totalEnemiesInCurrentWave = 0;
    int defeatedEnemiesInCurrentWave = 0;
    int waveNum = 0;
    int spawnCount = 4;
    float unitDelay = 2;
    std::vector<engine::Vector3> _randomizedSpawnPoints;
    std::vector<engine::Vector3> _currentWaveSpawnPoints;
    std::vector<engine::Ref<MonsterGroupBehaviour>> monsterGroupBehaviours;
    static inline engine::Ref<WaveSpawner> Instance;
    std::vector<engine::Vector3> SpriteWorldVertices;

    int WaveNum() const { return waveNum; }
    engine::Text* WaveCount() const;
    const LevelData& CurrentLevelData() const { return currentLevelData; }
    engine::Vector3 GetNextSpawnPoint();

    void PreStartGame();
    void StartGame();
    void OnEnemyDefeated();
    void ReceiveGame();
    // The group template of a kind (pop copies of it by its poolName), or null.
    const GgoblinDatas* GetMonsterGroup(MonsterGroupType type) const;
    void AddMonsterGroup(MonsterGroupBehaviour* group);
    static int GetSpawnPointCountForWave(int waveNumber);

    // False when the level has no data: the waves never start.
    bool HasLevelData() const { return _hasLevelData; }
    bool IsRunning() const { return _running; }

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateCurrentWaveSpawnPoints();
    void ShowWaveTips(const std::vector<int>& indices);
    void HideWaveTips();
    void SetFires(bool burning);
    const GgoblinDatas* FindGoblin(MonsterGroupType type) const;
    static engine::Task<void> WaveSequence(engine::Ref<WaveSpawner> self);

    bool _hasLevelData = false;
    bool _running = false;
};

}  // namespace JQ
