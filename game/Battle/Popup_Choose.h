#pragma once
#include <vector>

#include "JQ/SpecData/SkillOptionData.h"
#include "JQ/UI/UIPopup.h"
#include "engine/task/Task.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

class SkillManager;
class SkillOptionItem;

// The skill choice: take one of up to three cards, take them all for an advert (three times a
// battle), or draw a fresh offer for an advert. Hiding it starts or resumes the battle.
class Popup_Choose : public UIPopup {
public:
    std::vector<engine::Ref<SkillOptionItem>> skillOptionItems;
    engine::Ref<engine::Button> btn_Ad;
    engine::Ref<engine::Button> btn_Refresh;
    engine::Ref<engine::Text> adUseTxt;
    bool isSelect = false;
    std::vector<const SkillOptionData*> _skillOptionDatas;
    bool isHide = false;

    void Init(std::vector<const SkillOptionData*> skillOptionDatas);
    void OnSelect(SkillOptionItem* card);
    void OnClick_Ad();
    void OnClick_Refresh();

    void Awake() override;

private:
    void HideUE();
    static engine::Task<void> HideLater(engine::Ref<Popup_Choose> self);
    static JQ::SkillManager* Skills();
};

}  // namespace JQ
