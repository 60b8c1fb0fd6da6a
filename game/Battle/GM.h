#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/RewardData.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace engine {
class Animator;
class Button;
class Image;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
class Camera;
}  // namespace engine

namespace JQ {

class Castle;
struct GgoblinDatas;
class GroupBehaviour;
class Manager_Data;
class Manager_Countdown;
class Manager_Pool;
class Manager_Popup;
class Manager_Save;
class Manager_Signal;
class Manager_UI;
class MonsterBehaviour;
class MonsterGroupBehaviour;
class RessourceSpawner;
class Signal_PopupHide;
class Signal_PopupShow;
class SkillManager;
class UnitButtonComponent;
class WaveSpawner;

// The battle manager of the "Game" scene: the two purses, the flow from the opening skill choice
// through the countdown and the waves to a starred win or a loss, and the references every
// battle object reaches through GM::Instance.
class GM : public engine::Component {
public:
    // The live battle manager; reads empty once it is gone.
    static inline engine::Ref<GM> Instance;

    // ---- scene fields
    int64_t gold = 0;
    int64_t mana = 0;
    engine::Ref<engine::Text> goldDisplay;
    engine::Ref<engine::Text> manaDisplay;
    float startTimeBtwRessourceDecrease = 0.5f;
    std::vector<engine::Template> charactersToPlace;
    std::vector<engine::Ref<UnitButtonComponent>> unitButtonComponents;
    bool isPlacingCharacter = false;
    engine::Ref<engine::SkeletonAnimation> mainCursor;
    engine::Ref<WaveSpawner> waveSpawner;
    engine::Ref<RessourceSpawner> resourceSpawner;
    engine::Ref<JQ::SkillManager> skillManager;
    engine::Ref<JQ::Castle> castle;
    engine::Ref<engine::Image> chooseImg;
    engine::Ref<engine::Text> chooseText;
    engine::Ref<engine::SceneObject> PoolActive;
    engine::Ref<engine::SceneObject> PoolInActive;
    engine::Ref<engine::SpriteRenderer> bg;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::SceneObject> block;

    // ---- run-time state
    int index = 0;
    engine::Ref<engine::Animator> camAnim;
    bool startedGame = false;
    bool gameOver = false;
    int _totalEnemiesKilledThisGame = 0;
    bool isChoose = false;
    int chooseCount = 1;
    int chooseValue = 0;
    bool isLongPressPlacing = false;
    int longPressCharacterIndex = -1;
    const engine::Template* longPressCharacterPrefab = nullptr;
    std::set<UnitType> availableUnitTypes;
    std::vector<engine::Ref<MonsterBehaviour>> MonsterBuff_Boss2;

    // ---- debug switches; nothing in the game turns them on
    bool DebugCastleInvincible = false;
    bool DebugSkillLog = false;
    bool DebugSelectSkill = false;
    std::string DebugSelectSkillId1;
    std::string DebugSelectSkillId2;
    std::string DebugSelectSkillId3;
    bool DebugGameOver = false;

    // ---- managers
    Manager_Save* SaveMgr() const;
    Manager_Data* DataMgr() const;
    Manager_Pool* PoolMgr() const;
    Manager_UI* UIMgr() const;
    Manager_Signal* SignalMgr() const;
    Manager_Popup* PopupMgr() const;
    Manager_Countdown* CountdownMgr() const;

    // ---- readers
    JQ::SkillManager* SkillManager() const;
    JQ::Castle* Castle() const;
    bool IsPlacingCharacter() const { return isPlacingCharacter; }
    bool IsLongPressPlacing() const { return isLongPressPlacing; }
    int ChooseCount() const { return chooseCount; }
    const std::set<UnitType>& AvailableUnitTypes() const { return availableUnitTypes; }
    bool IsGameOver() const { return gameOver; }
    float StartTimeBtwRessourceDecrease() const { return startTimeBtwRessourceDecrease; }

    // ---- purses; negative amounts spend, nothing is clamped
    void ChangeGold(int64_t amountToAdd) { gold += amountToAdd; }
    void ChangeMana(int64_t amountToAdd) { mana += amountToAdd; }
    int64_t GetGold() const { return gold; }
    int64_t GetMana() const { return mana; }
    void ResetGold() { gold = 0; }

    // ---- the flow
    void KillEnemy();
    void GameOver();
    void GameWin();
    int GetStar() const;
    std::vector<RewardData> GetLevelRewardData() const;
    void OpenChoose();
    void OnClick_ReStartGame();
    void OnClick_BackHome();
    void OnClick_Receive();
    const GgoblinDatas* GetMonsterGroup(MonsterGroupType type) const;
    void AddMonsterGroup(MonsterGroupBehaviour* group);
    static int CalculateK(int n);
    void StartGame();
    // 1 below level 9 of the chapter, 2 for 9 to 16, 3 above.
    int GetBackGroundIndex() const;
    // Every non-empty unit button is shown exactly when its unit is in the list.
    void UpdateCharacterVisibility(const std::vector<std::string>& selectedRoleIds);
    // Fits the background over the view and writes the wave spawner's border points.
    void ScaleToFitCamera();
    // The fill of the progress image toward the next choice.
    float ChooseProgress() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSingal_PopupShow(const Signal_PopupShow& signal);
    void OnSingal_PopupHide(const Signal_PopupHide& signal);
    void RefreshSilder();
    void OnPause();
    static engine::Task<void> StartCountdown(engine::Ref<GM> self);
    static engine::Task<void> WinSequence(engine::Ref<GM> self);
    static engine::Task<void> LoseSequence(engine::Ref<GM> self);

    bool _winDeclared = false;
    bool _subscribed = false;
};

}  // namespace JQ
