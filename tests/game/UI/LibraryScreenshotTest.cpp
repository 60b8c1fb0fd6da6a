// The library and the prize wheel as the player sees them, in English, Chinese and the languages whose
// scripts or words need the most room (Hindi, Thai, Arabic, Japanese, German): every text fits its rectangle,
// no two texts of a popup overlap, no sprite is missing, and the pictures are kept for a look with
// CASTLE_KEEP_SCREENSHOT=1.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "UI/Popup_Library.h"
#include "UI/Popup_Wheel.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectTransform.h"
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

// Every shown upright text fits its rectangle and no two of their inked parts overlap. The
// labels on the turning reel are left out: they stand at every angle.
void CheckTexts(engine::SceneObject* popup) {
    std::vector<std::pair<std::string, Box>> inked;
    for (engine::Text* t : popup->GetComponentsInChildren<engine::Text>()) {
        engine::SceneObject* o = t->GetSceneObject();
        if (!o->ActiveInHierarchy() || t->GetText().empty()) continue;
        if (std::fabs(std::remainder(o->GetTransform().RotationZ(), 360.0f)) > 0.01f) continue;
        auto* rect = engine::GetRectTransform(o);
        rect->RefreshUpward();
        auto c = rect->GetWorldCorners();
        const Box box{c[0].x, c[0].y, c[2].x, c[2].y};
        const auto& layout = t->Layout();
        const std::string what = o->Parent()->name + "/" + o->name + " \"" + t->GetText() + "\"";
        const float scale = (box.x1 - box.x0) / rect->GetRect().width;
        EXPECT_LE(layout.width * scale, box.x1 - box.x0 + 1) << what << " is clipped across";
        EXPECT_LE(layout.height * scale, box.y1 - box.y0 + 1) << what << " is clipped down";
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        const float hw = layout.width * scale / 2, hh = layout.height * scale / 2;
        // Left-aligned texts ink from their left edge.
        const bool left = t->alignment == engine::TextAnchor::UpperLeft;
        Box ink{left ? box.x0 : cx - hw, left ? box.y1 - 2 * hh : cy - hh, left ? box.x0 + 2 * hw : cx + hw,
                left ? box.y1 : cy + hh};
        for (const auto& [other, b] : inked) EXPECT_FALSE(ink.Overlaps(b)) << what << " overlaps " << other;
        inked.emplace_back(what, ink);
    }
}

class LibraryScreenshotTest : public JQ::testing::RoadWorld,
                              public ::testing::WithParamInterface<const char*> {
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

    engine::test::TempFolder folder{"castle-library", "CASTLE_KEEP_SCREENSHOT"};
    std::unique_ptr<engine::IPlatform> platform;
};

TEST_P(LibraryScreenshotTest, LibraryAndWheelAreLegible) {
    engine::LogCapture log;
    // Some way in: a few soldiers trained, monsters met, one with kills to claim.
    Frontier(1, 14);
    for (const char* id : {"warrior", "archer"}) save->GetLibrarySaveData(id)->unLockedIndex = 2;
    save->GetLibrarySaveData("giant")->unLockedIndex = 1;
    *save->GetLibrarySaveData("Goblin") = {"Goblin", 2, 40};
    *save->GetLibrarySaveData("RedGoblin") = {"RedGoblin", 2, 130};
    *save->GetLibrarySaveData("ArcherGoblin") = {"ArcherGoblin", 1, 0};
    ASSERT_TRUE(EnterHome());
    ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));

    ASSERT_TRUE(Press("Btn_Library"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Library));
    ASSERT_TRUE(Press("Cell_archer"));
    Seconds(1);  // the gold of the villager's unlock has landed
    CheckTexts(Top(PopupKey::Popup_Library));
    Shoot("library_soldiers");

    ASSERT_TRUE(Press("Btn_TabMonster"));
    ASSERT_TRUE(Press("Cell_RedGoblin"));
    Seconds(0.3);
    CheckTexts(Top(PopupKey::Popup_Library));
    Shoot("library_monsters");
    ASSERT_TRUE(Press("Btn_CloseLibrary"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_Library));

    Record().WheelCount = 1;
    ASSERT_TRUE(Press("Btn_Wheel"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Wheel));
    CheckTexts(Top(PopupKey::Popup_Wheel));
    Shoot("wheel");

    ASSERT_TRUE(Press("Btn_Spin"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Reward));
    Seconds(1);
    CheckTexts(Top(PopupKey::Popup_Reward));
    Shoot("wheel_prize");

    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, LibraryScreenshotTest,
                         ::testing::Values("en", "zh-Hans", "hi", "th", "ar", "ja", "de"),
                         [](const auto& info) {
                             std::string s = info.param;
                             for (char& ch : s)
                                 if (ch == '-') ch = '_';
                             return s;
                         });

}  // namespace
