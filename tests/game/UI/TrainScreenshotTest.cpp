// The training and pets screens as the player sees them, in English, Chinese and the languages whose scripts
// or words need the most room (Hindi, Thai, Arabic, Japanese, German): every text fits its rectangle, no two
// texts overlap, no sprite is missing, and the pictures are kept for a look with CASTLE_KEEP_SCREENSHOT=1.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "UI/Popup_Pet.h"
#include "UI/Popup_Train.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/window/SdlPlatform.h"
#include "game/UI/RoadWorld.h"
#include "tests/engine/core/TempFolder.h"

using namespace JQ;

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const {
        return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1;
    }
};

Box BoxOf(engine::SceneObject* o) {
    auto c = engine::GetRectTransform(o)->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Every shown text fits its rectangle; the inked part of no two of them overlaps.
void CheckTexts(engine::SceneObject* screen) {
    std::vector<std::pair<std::string, Box>> inked;
    for (engine::Text* t : screen->GetComponentsInChildren<engine::Text>()) {
        if (!t->GetSceneObject()->ActiveInHierarchy() || t->GetText().empty()) continue;
        engine::GetRectTransform(t->GetSceneObject())->RefreshUpward();
        const Box box = BoxOf(t->GetSceneObject());
        const auto& layout = t->Layout();
        const std::string what = t->GetSceneObject()->Parent()->name + "/" + t->GetSceneObject()->name +
                                 " \"" + t->GetText() + "\"";
        const float scale =
            (box.x1 - box.x0) / engine::GetRectTransform(t->GetSceneObject())->GetRect().width;
        EXPECT_LE(layout.width * scale, box.x1 - box.x0 + 1) << what << " is clipped across";
        EXPECT_LE(layout.height * scale, box.y1 - box.y0 + 1) << what << " is clipped down";
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        const float hw = layout.width * scale / 2, hh = layout.height * scale / 2;
        Box ink{cx - hw, cy - hh, cx + hw, cy + hh};
        for (const auto& [other, b] : inked) EXPECT_FALSE(ink.Overlaps(b)) << what << " overlaps " << other;
        inked.emplace_back(what, ink);
    }
}

class TrainScreenshotTest : public JQ::testing::RoadWorld, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::WindowOptions opts;
        opts.vsync = false;
        opts.paceFrames = false;
        platform = engine::CreateSdlPlatform(opts);
        ASSERT_TRUE(platform);
        RoadWorld::SetUp();
        engine::Localization::Get().SetCurrentLanguage(GetParam());
    }
    void TearDown() override {
        RoadWorld::TearDown();
        platform.reset();
    }
    void Shoot(const std::string& name) {
        platform->Present(rt());
        const std::string file = folder.File(name + "_" + GetParam() + ".png");
        ASSERT_TRUE(platform->SaveScreenshot(file));
        SDL_Surface* s = IMG_Load(file.c_str());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 1334);
        EXPECT_EQ(s->h, 750);
        std::set<Uint32> colours;
        for (int y = 0; y < s->h; y += 25)
            for (int x = 0; x < s->w; x += 25) {
                Uint32 px = 0;
                std::memcpy(&px, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                            s->format->BytesPerPixel);
                colours.insert(px);
            }
        EXPECT_GT(colours.size(), 20u) << name << " looks blank";
        SDL_FreeSurface(s);
    }
    engine::SceneObject* Top(PopupKey key) { return popups->Show<UIPopup>(key)->GetSceneObject(); }
    void Open(const char* button, PopupKey key) {
        ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));
        ASSERT_TRUE(Press(button));
        ASSERT_TRUE(WaitShown(key));
    }

    engine::test::TempFolder folder{"castle-train", "CASTLE_KEEP_SCREENSHOT"};
    std::unique_ptr<engine::IPlatform> platform;
};

TEST_P(TrainScreenshotTest, TrainingAndPetsAreLegible) {
    engine::LogCapture log;
    // Far enough for pets and the cannon; a few soldiers and pets made, one soldier nearly ready.
    Frontier(1, 16);
    Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    save->AddCurrency(CurrencyType::Gold, 12345, false);
    save->AddCurrency(CurrencyType::Giant, 7, false);
    save->AddCurrency(CurrencyType::Defender, 10, false);
    save->AddCurrency(CurrencyType::ArcherGoblin, 4, false);
    save->GetRoleSaveData("warrior")->Level = 4;
    save->GetRoleSaveData("archer")->isUnLocked = true;
    for (const char* pet : {"Goblin", "HeavyGoblin", "Boss1"})
        save->GetMonsterSaveData(pet)->isUnLocked = true;
    save->GetMonsterSaveData("Boss1")->Level = 3;
    save->RoleSaveData_AddPet("archer", "Boss1");
    ASSERT_TRUE(EnterHome());

    Open("Btn_Train", PopupKey::Popup_Train);
    auto* train = popups->Show<Popup_Train>(PopupKey::Popup_Train);
    CheckTexts(Top(PopupKey::Popup_Train));
    Shoot("train");

    ASSERT_TRUE(Press("Role_giant"));
    CheckTexts(Top(PopupKey::Popup_Train));
    Shoot("train_locked");

    ASSERT_TRUE(Press("Role_archer"));
    ASSERT_TRUE(Press("Tab_Pet"));
    CheckTexts(Top(PopupKey::Popup_Train));
    Shoot("train_pet");

    ASSERT_TRUE(Press("Btn_ChangePet"));
    ASSERT_TRUE(Press("PetChoice_Goblin"));
    ASSERT_TRUE(train->selectPetPopup->ActiveSelf());
    // The panel covers the screen under it.
    CheckTexts(train->selectPetPopup.Get());
    Shoot("train_select_pet");
    ASSERT_TRUE(Press("Btn_CloseSelectPet"));

    // The warrior asks for the archer's pet.
    ASSERT_TRUE(Press("Role_warrior"));
    ASSERT_TRUE(Press("Btn_AddPet"));
    ASSERT_TRUE(Press("PetChoice_Boss1"));
    ASSERT_TRUE(Press("Btn_Equip"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Common));
    CheckTexts(Top(PopupKey::Popup_Common));
    Shoot("train_move_pet");
    ASSERT_TRUE(Press("Btn_No"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Common));
    ASSERT_TRUE(Press("Btn_CloseSelectPet"));

    // The cannon, at the end of the list, carries none.
    engine::ScrollRect* list = train->roleSRect.Get();
    list->content->SetAnchoredPosition(
        {engine::GetRectTransform(list->GetSceneObject())->GetRect().width - list->content->GetRect().width,
         0});
    Seconds(0.05);
    ASSERT_TRUE(Press("Role_canon"));
    CheckTexts(Top(PopupKey::Popup_Train));
    Shoot("train_canon_pet");
    ASSERT_TRUE(Press("Btn_CloseTrain"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Train));

    Open("Btn_Pet", PopupKey::Popup_Pet);
    CheckTexts(Top(PopupKey::Popup_Pet));
    Shoot("pet");
    ASSERT_TRUE(Press("Pet_ArcherGoblin"));
    CheckTexts(Top(PopupKey::Popup_Pet));
    Shoot("pet_locked");

    // A sprite the atlas lacks, or anything else amiss, would be in the log.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, TrainScreenshotTest,
                         ::testing::Values("en", "zh-Hans", "hi", "th", "ar", "ja", "de"),
                         [](const auto& info) {
                             std::string s = info.param;
                             for (char& ch : s)
                                 if (ch == '-') ch = '_';
                             return s;
                         });

}  // namespace
