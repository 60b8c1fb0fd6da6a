#pragma once
#include <string>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/PetUIItem.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace JQ {

// Pets: every monster of the configuration. A monster becomes a pet with its cards and is then
// upgraded with gold level by level; the bonus of its level applies to the soldier carrying it.
class Popup_Pet : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::ScrollRect> petSRect;
    engine::Template petUIItem;
    engine::Ref<engine::SceneObject> rObj, rLockObj;
    engine::Ref<engine::Text> lockProgress;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Text> Name, Desc;
    engine::Ref<engine::Image> icon, iconLock;
    engine::Ref<engine::Text> level;
    std::vector<engine::Ref<engine::Text>> attributeTexts;
    engine::Ref<engine::SceneObject> attributeSRect;
    engine::Ref<engine::Text> upgrade;  // the cost, inside its own group
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::SkeletonAnimation> upgradeSkeleton;
    std::string upgradeSkeletonAsset;

    // ---- run time
    std::vector<engine::Ref<PetUIItem>> petUIItems;
    engine::Ref<PetUIItem> currentPetUIItem;

    void Awake() override;
    void OnShow() override;

    void RefreshPetItems();
    void RefreshPetMessage();
    void RefreshPetAttributes();

    void OnClick_SelectPet(PetUIItem* row);
    void OnClick_UnLock();
    void OnClick_Upgrade();

    // The monster of the current row; null before the first show.
    const Monster* CurrentMonster() const;

private:
    void HideUpgradeEffect();
    void PlayUpgradeEffect();
};

}  // namespace JQ
