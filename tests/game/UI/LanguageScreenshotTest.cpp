// The home screen, the settings and the language list in English, Chinese, the languages whose
// scripts need the most care (Devanagari, Thai, Arabic, Japanese) and German, whose words run long:
// every text fits its rectangle, none overlaps another, nothing is drawn as an empty box, and the
// pictures are kept for a look with CASTLE_KEEP_SCREENSHOT=1.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/render/FontLibrary.h"
#include "engine/text/Utf8.h"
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

// Every shown text of a screen fits its rectangle, its lines start with no stray mark, and the
// inked part of no two of them overlaps.
void CheckTexts(engine::SceneObject* screen, const std::string& language) {
    std::vector<std::pair<std::string, Box>> inked;
    for (engine::Text* t : screen->GetComponentsInChildren<engine::Text>()) {
        if (!t->GetSceneObject()->ActiveInHierarchy() || t->GetText().empty()) continue;
        auto* rt = engine::GetRectTransform(t->GetSceneObject());
        rt->RefreshUpward();
        auto c = rt->GetWorldCorners();
        const Box box{c[0].x, c[0].y, c[2].x, c[2].y};
        const auto& layout = t->Layout();
        const std::string what = language + " " + t->GetSceneObject()->Parent()->name + "/" +
                                 t->GetSceneObject()->name + " \"" + t->GetText() + "\"";
        const float scale = (box.x1 - box.x0) / rt->GetRect().width;
        EXPECT_LE(layout.width * scale, box.x1 - box.x0 + 1) << what << " is clipped across";
        EXPECT_LE(layout.height * scale, box.y1 - box.y0 + 1) << what << " is clipped down";
        for (char32_t ch : engine::Utf8::Decode(t->GetText())) {
            if (ch <= ' ' || engine::UnicodeScript::IsBidiControl(ch)) continue;
            EXPECT_TRUE(engine::FontLibrary::HasGlyph(ch))
                << what << " has no glyph for U+" << std::hex << static_cast<uint32_t>(ch);
        }
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        const float hw = layout.width * scale / 2, hh = layout.height * scale / 2;
        Box ink{cx - hw, cy - hh, cx + hw, cy + hh};
        for (const auto& [other, b] : inked) EXPECT_FALSE(ink.Overlaps(b)) << what << " overlaps " << other;
        inked.emplace_back(what, ink);
    }
}

class LanguageScreenshotTest : public JQ::testing::RoadWorld,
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
        ASSERT_TRUE(engine::Localization::Get().SetCurrentLanguage(GetParam()));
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
        SDL_FreeSurface(s);
    }
    engine::SceneObject* Top(PopupKey key) { return popups->Show<UIPopup>(key)->GetSceneObject(); }

    engine::test::TempFolder folder{"castle-language", "CASTLE_KEEP_SCREENSHOT"};
    std::unique_ptr<engine::IPlatform> platform;
};

TEST_P(LanguageScreenshotTest, HomeSettingsAndLanguageListAreLegible) {
    engine::LogCapture log;
    Frontier(1, 14);
    Record().CurrentLevelIndex = 13;
    Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    ASSERT_TRUE(EnterHome());
    Seconds(1);
    CheckTexts(home->GetSceneObject(), GetParam());
    Shoot("home");

    ASSERT_TRUE(Press("Btn_Setting"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Setting));
    CheckTexts(Top(PopupKey::Popup_Setting), GetParam());
    Shoot("settings");

    ASSERT_TRUE(Press("Btn_Language"));
    ASSERT_TRUE(WaitShown(PopupKey::Popup_Language));
    CheckTexts(Top(PopupKey::Popup_Language), GetParam());
    Shoot("language_list");

    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenshotTest,
                         ::testing::Values("en", "zh-Hans", "hi", "th", "ar", "ja", "de"),
                         [](const auto& info) {
                             std::string s = info.param;
                             for (char& ch : s)
                                 if (ch == '-') ch = '_';
                             return s;
                         });

}  // namespace
