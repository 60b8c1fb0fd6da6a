/*
 * Pages through the chapter maps. currentChapter is only the page in view: the arrows move it, and
 * Init redraws the whole page from it and the progress in the save. The disabled arrow pictures
 * double as state, since the click handlers read them to refuse a turn, so Init has to run after
 * every page change.
 */
#include "UI/Popup_Level.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/LevelMapModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

void Show(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(active);
}

bool Shown(const engine::Ref<engine::SceneObject>& obj) {
    engine::SceneObject* o = obj.Get();
    return o && o->ActiveSelf();
}

}  // namespace

void Popup_Level::Awake() {
    Expansion::RemoveAndAddListener(leftBtn.Get(), this, &Popup_Level::OnClick_Left);
    Expansion::RemoveAndAddListener(rightBtn.Get(), this, &Popup_Level::OnClick_Right);
}

void Popup_Level::OnShow() {
    UIPopup::OnShow();
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (ui)
        if (engine::SceneObject* s = shu.Get()) ui->ApplyAspectRatioScaling(&s->GetTransform());
    // Every opening starts at the save's current chapter, not at the page viewed last; without a
    // save it is chapter 1.
    currentChapter = ui && ui->SaveMgr ? ui->SaveMgr->Save.CurrentChapterIndex : 1;
    Init();
}

void Popup_Level::Init() {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui || !ui->SaveMgr) return;
    const Save& s = ui->SaveMgr->Save;
    const int c = currentChapter;
    // Each pair of Dis and Ena objects below is set from one flag, so the two are opposites.
    LevelMapState map = LevelMapModel::Map(c, s.LastChapterIndex, s.LastLevelIndex);
    Show(leftDis, map.leftDis);
    Show(leftEna, !map.leftDis);
    Show(rightDis, map.rightDis);
    Show(rightEna, !map.rightDis);
    if (engine::Text* t = chapterTxt.Get()) t->SetText(LevelMapModel::Title(c));
    Show(stageMask2, map.stageMask2);
    Show(boss2Dis, map.stageMask2);
    Show(boss2Ena, !map.stageMask2);
    Show(stageMask3, map.stageMask3);
    Show(boss3Dis, map.stageMask3);
    Show(boss3Ena, !map.stageMask3);
    // Slots count from 0 and levels from 1, so slot 0 shows level 1.
    for (size_t i = 0; i < levelItems.size(); ++i)
        if (LevelItem* item = levelItems[i].Get()) item->Init(c, static_cast<int>(i) + 1);
}

void Popup_Level::OnClick_Left() {
    Manager_UI::PlayEffect("Button");
    // A missing picture counts as not shown, and then PageLeft alone decides the page.
    if (Shown(leftDis)) return;
    currentChapter = LevelMapModel::PageLeft(currentChapter);
    Init();
}

void Popup_Level::OnClick_Right() {
    Manager_UI::PlayEffect("Button");
    if (Shown(rightDis)) return;
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui || !ui->SaveMgr) return;
    // The furthest chapter is read from the save at the tap, so progress made since the page was
    // drawn counts.
    currentChapter = LevelMapModel::PageRight(currentChapter, ui->SaveMgr->Save.LastChapterIndex);
    Init();
}

}  // namespace JQ
