#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "UI/Popup_Common.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Runtime.h"
#include "game/UI/ScreenshotWorld.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/render/ScreenPixels.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;

using engine::test::Count;
using engine::test::PixelAt;
using engine::test::Rgb;

// The yes/no dialog as the player sees it, in both languages. CASTLE_KEEP_SCREENSHOT keeps the
// pictures in their temp folder for a look.
TEST(CommonDialogScreenshot, MessageDialogIsLegibleInBothLanguages) {
    engine::test::TempFolder folder("castle-popup-common", "CASTLE_KEEP_SCREENSHOT");
    for (const char* language : {"en", "zh-Hans"}) {
        SCOPED_TRACE(language);
        std::string file = folder.File(std::string("popup_common_") + language + ".png");
        {
            auto platform = JQ::testing::MakeScreenshotPlatform();
            ASSERT_TRUE(platform);
            engine::Localization::Get().SetCurrentLanguage(language);
            game::test::GameTestWorld w;
            w.Boot();
            auto* dialog = Managers::Get<Manager_Popup>()->Show<Popup_Common>(PopupKey::Popup_Common);
            bool zh = std::string(language) == "zh-Hans";
            dialog->Init({Expansion::TermText("Popup_Name_Common"),
                          zh ? "要把宠物移到这名士兵身上吗？" : "Move the pet to this soldier?",
                          Expansion::TermText("Button_Name_Ok"),
                          Expansion::TermText("Button_Name_Cancel"),
                          {},
                          {}});
            ASSERT_TRUE(w.WaitUntilShown(PopupKey::Popup_Common));
            platform->Present(w.Runtime());
            ASSERT_TRUE(platform->SaveScreenshot(file));
        }
        SDL_Surface* s = IMG_Load(file.c_str());
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 1334);
        ASSERT_EQ(s->h, 750);
        auto near = [](Rgb a, Rgb b) {
            return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
        };
        // Panel face (CommonBg's inner colour) and the dimmed screen around it.
        EXPECT_TRUE(near(PixelAt(s, 380, 300), {0x84, 0xab, 0xdc}));
        Rgb corner = PixelAt(s, 20, 20);
        EXPECT_LT(corner.r + corner.g + corner.b, 250);  // well below the undimmed loading screen behind it
        // Dark glyphs of the message on the light panel, white glyphs of the title and captions.
        auto dark = [](Rgb p) { return p.r + p.g + p.b < 200; };
        auto white = [](Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; };
        EXPECT_GT(Count(s, 367, 330, 967, 470, dark), 400);
        EXPECT_GT(Count(s, 367, 510, 967, 570, white), 150);
        EXPECT_GT(Count(s, 697, 185, 937, 265, white), 100);  // yes
        EXPECT_GT(Count(s, 397, 185, 637, 265, white), 100);  // no
        SDL_FreeSurface(s);
    }
}
