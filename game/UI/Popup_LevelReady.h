#pragma once
#include <cstdint>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/MonsterUIItem.h"
#include "UI/RewardItem.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace JQ {

// The preview of one level: name, best stars, the monster kinds of its waves and the rewards of
// a win; the fight (a level not yet won with three stars) or the sweep (one that was).
class Popup_LevelReady : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Button> troopBtn, fightBtn, sweepBtn;
    engine::Ref<engine::ScrollRect> monsterScrollRect, rewardScrollRect;
    // Row templates; copies go into the lists' content.
    engine::Template monsterUIItem;
    engine::Template rewardItem;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    engine::Ref<engine::SceneObject> sweepPanel;
    engine::Ref<engine::SceneObject> sweepPanelBtn, sweepPanelBtn_Dis;
    engine::Ref<engine::Text> countTxt, costTxt;

    std::vector<engine::Ref<MonsterUIItem>> _monsterUIItems;
    std::vector<engine::Ref<RewardItem>> _rewardItems;
    int _chapter = 0;
    int _level = 0;
    int64_t _sweepCount = 1;

    void Awake() override;
    void Init(int chapter, int level);

    void OnClick_Troop();
    void OnClick_Fight();
    void OnClick_SweepPanel();
    void OnClick_Min();
    void OnClick_Reduce();
    void OnClick_Add();
    void OnClick_Max();
    void OnClick_Sweep();
    void OnClick_SweepPanelDis();
    void OnClose_SweepPanel();

    int64_t EnterGameCost() const;

private:
    void RefreshSweep();
    int64_t Energy() const;
    void FloatText(const char* key);
};

}  // namespace JQ
