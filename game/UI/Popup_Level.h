#pragma once
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/LevelItem.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

// The level map of one chapter: 23 cells, arrows between the chapters reached so far and the
// covers over the stages of the frontier chapter not reached yet.
class Popup_Level : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::SceneObject> shu;
    engine::Ref<engine::Text> chapterTxt;
    std::vector<engine::Ref<LevelItem>> levelItems;
    engine::Ref<engine::Button> leftBtn, rightBtn;
    engine::Ref<engine::SceneObject> leftDis, rightDis;
    engine::Ref<engine::SceneObject> leftEna, rightEna;
    engine::Ref<engine::SceneObject> stageMask2, stageMask3;
    engine::Ref<engine::SceneObject> boss2Dis, boss3Dis;
    engine::Ref<engine::SceneObject> boss2Ena, boss3Ena;

    int currentChapter = 1;

    void Awake() override;
    void OnShow() override;
    void Init();
    void OnClick_Left();
    void OnClick_Right();
};

}  // namespace JQ
