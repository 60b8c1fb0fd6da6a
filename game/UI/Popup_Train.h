#pragma once
#include <string>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/AttributeItem.h"
#include "UI/Pet_SelectRoleItem.h"
#include "UI/RoleUIItem.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace JQ {

class UISelectGroup;

// Training: the soldier kinds, the cannon and the bomb. For the selected entry its picture and
// texts; tab 0 its level, attributes and upgrade, tab 1 the pet it carries and a panel to pick
// another. Soldiers unlock with cards, the cannon and bomb with progress; all upgrade with gold.
class Popup_Train : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::Text> Name, Desc;
    engine::Ref<engine::Image> icon, iconLock;
    engine::Ref<engine::ScrollRect> roleSRect;
    engine::Template roleUIItem;
    engine::Ref<engine::SceneObject> rObj, rLockObj, NameLockObj, DescLockObj;
    engine::Ref<engine::Text> lockProgress;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<UISelectGroup> selectGroup;  // tab 0 attributes, tab 1 pet
    engine::Ref<engine::SceneObject> attributeObj, petObj;
    engine::Ref<engine::Text> level;
    engine::Template attributeItem;
    engine::Ref<engine::SceneObject> attributeSRect;  // parent of the attribute lines
    engine::Ref<engine::Text> upgrade;                // the cost, inside its own group
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::SceneObject> petLockObj, petUnlockObj, petLockObj_canon;
    engine::Ref<engine::Image> petIcon, petBg;
    engine::Ref<engine::Text> petName, petDesc;
    std::vector<engine::Ref<engine::Text>> petDescs;
    engine::Ref<engine::Button> addPetButton, addPetButton2, petButton;
    engine::Ref<engine::SceneObject> selectPetPopup;
    engine::Template pet_SelectRoleItem;
    engine::Ref<engine::ScrollRect> petSRect;
    std::vector<engine::Ref<engine::Text>> petAttributes;
    engine::Ref<engine::Button> petEquipButton, petCloseButton;
    engine::Ref<engine::SkeletonAnimation> upgradeSkeleton;
    std::string upgradeSkeletonAsset;

    // ---- run time
    std::vector<engine::Ref<RoleUIItem>> roleUIItems;
    std::vector<engine::Ref<Pet_SelectRoleItem>> petItems;
    std::vector<engine::Ref<AttributeItem>> attributeItems;
    engine::Ref<RoleUIItem> currentRoleUIItem;
    engine::Ref<Pet_SelectRoleItem> currentPetItem;
    int _index = 0;

    void Awake() override;
    void OnShow() override;

    void RefreshRoleItems();
    void RefreshRoleMessage();
    void RefreshRoleAttributes();
    void RefreshPet();

    bool IsLocked(int index) const;
    void OnClick_Locked(int index);
    void OnClick_Tab(int index);

    void OnClick_SelectRole(RoleUIItem* row);
    void OnClick_Unlock();
    void OnClick_Upgrade();
    void OnClick_Pet();
    void OnClick_SelectPet();
    void OnClick_AddSelectPet(Pet_SelectRoleItem* row);
    void OnClick_AddPet();
    void OnClick_CloseSelectPet();

    // The entry of the current row; null before the first show.
    const Role* CurrentRole() const;

private:
    void ShowUpgradeControls(bool show);
    void AssignPet(const std::string& roleId, const std::string& petId);
    void HideUpgradeEffect();
    void PlayUpgradeEffect();
};

}  // namespace JQ
