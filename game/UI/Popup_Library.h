#pragma once
#include <string>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/LibraryModel.h"
#include "UI/LibrayItem.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace JQ {

class UISelectGroup;

// The collection of units met so far: a soldier tab and a monster tab, each a grid of cells,
// and the detail panel of the selected unit with the kill progress of a monster. Selecting a met
// unit pays its unlock reward; every 100 kills of an unlocked monster pay a kill reward.
class Popup_Library : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText, descriptionText;
    engine::Ref<engine::SceneObject> lUnlockObj;
    engine::Ref<engine::SceneObject> monsterProgressObj;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> progressRewardBtn;
    engine::Ref<engine::Text> progressRewardText;
    engine::Ref<engine::SceneObject> progressRewardPip;
    engine::Ref<engine::SceneObject> monsterPip;
    engine::Ref<UISelectGroup> selectGroup;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Template librayItem;

    std::vector<engine::Ref<LibrayItem>> librayItems;

    void Awake() override;
    void OnShow() override;

    void OnClick_Tab(int index);
    void OnClick_Unlock(const std::string& id);
    void RefreshR();
    void RefreshL();
    void OnClick_ClaimKillReward();

    int Index() const { return _model.Index(); }
    const std::string& CurrentId() const { return _model.CurrentId(); }

private:
    void FlyGold(engine::SceneObject* from);
    LibraryModel::Credit Credit() const;

    LibraryModel _model;
};

}  // namespace JQ
