// The task board's two tabs and the seven-day calendar as the player sees them, in English, Chinese and the
// languages whose scripts or words need the most room (Hindi, Thai, Arabic, Japanese, German): every text
// fits its rectangle, no two texts overlap, no sprite is missing, and the pictures are kept for a look with
// CASTLE_KEEP_SCREENSHOT=1.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "UI/Popup_DailyTask.h"
#include "UI/Popup_SevenDay.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/RectMask2D.h"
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

engine::SceneObject* MaskOf(engine::SceneObject* o) {
    for (engine::SceneObject* p = o->Parent(); p; p = p->Parent())
        if (p->GetComponent<engine::RectMask2D>()) return p;
    return nullptr;
}

// Every shown text fits its rectangle; the inked part of no two of them overlaps.
void CheckTexts(engine::SceneObject* screen) {
    std::vector<std::pair<std::string, Box>> inked;
    for (engine::Text* t : screen->GetComponentsInChildren<engine::Text>()) {
        engine::SceneObject* o = t->GetSceneObject();
        if (!o->ActiveInHierarchy() || t->GetText().empty()) continue;
        engine::RectTransform* rect = engine::GetRectTransform(o);
        rect->RefreshUpward();
        auto c = rect->GetWorldCorners();
        const Box box{c[0].x, c[0].y, c[2].x, c[2].y};
        const auto& layout = t->Layout();
        const std::string what = o->Parent()->name + "/" + o->name + " \"" + t->GetText() + "\"";
        // A row scrolled out of its list is cut off by the list's mask: not on screen.
        if (engine::SceneObject* m = MaskOf(o)) {
            auto mc = engine::GetRectTransform(m)->GetWorldCorners();
            if (box.y0 < mc[0].y - 1 || box.y1 > mc[2].y + 1) continue;
        }
        const float scale = (box.x1 - box.x0) / rect->GetRect().width;
        EXPECT_LE(layout.width * scale, box.x1 - box.x0 + 1) << what << " is clipped across";
        EXPECT_LE(layout.height * scale, box.y1 - box.y0 + 1) << what << " is clipped down";
        float cx = (box.x0 + box.x1) / 2;
        const float hw = layout.width * scale / 2, hh = layout.height * scale / 2;
        // Left-aligned labels ink from their left edge.
        if (t->alignment == engine::TextAnchor::MiddleLeft) cx = box.x0 + hw;
        const float cy = (box.y0 + box.y1) / 2;
        Box ink{cx - hw, cy - hh, cx + hw, cy + hh};
        for (const auto& [other, b] : inked) EXPECT_FALSE(ink.Overlaps(b)) << what << " overlaps " << other;
        inked.emplace_back(what, ink);
    }
}

class TaskScreenshotTest : public JQ::testing::RoadWorld, public ::testing::WithParamInterface<const char*> {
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

    engine::test::TempFolder folder{"castle-task", "CASTLE_KEEP_SCREENSHOT"};
    std::unique_ptr<engine::IPlatform> platform;
};

TEST_P(TaskScreenshotTest, BoardAndCalendarAreLegible) {
    engine::LogCapture log;
    // A player some way in: a few tasks under way, one claimed, chests in reach, day 4 of 7.
    Frontier(1, 9);
    Record().IsDailyTaskLocked = Record().IsIdleLocked = true;
    Record().MainTaskIndex = 6;
    Record().MainTaskSaveData = MainTaskSaveData{"Main007", 8};
    for (auto& r : Record().DailyTaskSaveDatas) {
        if (r.Id == "Daily01") r.isCompleted = true;
        if (r.Id == "Daily02") r.Value = 3;
        if (r.Id == "Daily03") r.Value = 64;
    }
    Record().DailyTaskPoint = 45;
    Record().DailyTaskPointClaimed = {true, false, false, false};
    const engine::DateTime today = engine::DateTime::Now().Date();
    Record().SevenDayFirstTime = today.AddDays(-3);
    Record().LastDailyResetTime = today;
    Record().NewDay = 3;
    Record().ClaimDays = std::vector<bool>{true, false, true, false, false, false, false};
    Record().ClaimDaysDouble = std::vector<bool>{true, false, false, false, false, false, false};
    ASSERT_TRUE(EnterHome());
    ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));

    ASSERT_TRUE(Press("Btn_DailyTask"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_DailyTask));
    Seconds(0.5);
    CheckTexts(Top(PopupKey::Popup_DailyTask));
    Shoot("task_daily");

    ASSERT_TRUE(Press("Tab_Main"));
    Seconds(0.3);
    CheckTexts(Top(PopupKey::Popup_DailyTask));
    Shoot("task_main");
    ASSERT_TRUE(Press("Btn_CloseTask"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_DailyTask));

    ASSERT_TRUE(Press("Btn_SevenDay"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_SevenDay));
    Seconds(1.2);  // the cards' icons pop in
    CheckTexts(Top(PopupKey::Popup_SevenDay));
    Shoot("seven_day");

    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskScreenshotTest,
                         ::testing::Values("en", "zh-Hans", "hi", "th", "ar", "ja", "de"),
                         [](const auto& info) {
                             std::string s = info.param;
                             for (char& ch : s)
                                 if (ch == '-') ch = '_';
                             return s;
                         });

}  // namespace
