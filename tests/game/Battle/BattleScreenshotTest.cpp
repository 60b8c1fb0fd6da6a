#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/window/SdlPlatform.h"
#include "game/Battle/BattleFixture.h"
#include "tests/engine/core/TempFolder.h"

using namespace JQ;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int yUp) {
    const int y = s->h - 1 - yUp;
    Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint32 px = 0;
    std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(px, s->format, &r, &g, &b);
    return {r, g, b};
}

template <class F>
int Count(SDL_Surface* s, int x0, int y0, int x1, int y1, F test) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) n += test(PixelAt(s, x, y)) ? 1 : 0;
    return n;
}

// The battle as a player sees it: the field in the middle of a wave, then the win popup with
// three stars. CASTLE_KEEP_SCREENSHOT keeps the pictures in the temp folder for a look.
class BattleScreenshotTest : public JQ::testing::BattleTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::WindowOptions opts;
        opts.vsync = false;
        opts.paceFrames = false;
        platform = engine::CreateSdlPlatform(opts);
        ASSERT_TRUE(platform);
        BattleTest::SetUp();
    }
    void TearDown() override {
        BattleTest::TearDown();
        platform.reset();
    }
    SDL_Surface* Shot(const std::string& name) {
        file = folder.File("battle_" + name + ".png");
        platform->Present(rt());
        if (!platform->SaveScreenshot(file)) return nullptr;
        return IMG_Load(file.c_str());
    }
    void Done(SDL_Surface* s) { SDL_FreeSurface(s); }

    engine::test::TempFolder folder{"castle-battle", "CASTLE_KEEP_SCREENSHOT"};
    std::unique_ptr<engine::IPlatform> platform;
    std::string file;
};

TEST_F(BattleScreenshotTest, FieldMidWaveAndTheThreeStarWin) {
    StartBattle(1, 8);
    OpenWaves();
    Seconds(6);  // groups walking in from the lit border points
    ASSERT_FALSE(Waves().monsterGroupBehaviours.empty());
    SDL_Surface* field = Shot("field");
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->w, 1334);
    ASSERT_EQ(field->h, 750);
    auto white = [](Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    auto grass = [](Rgb p) { return p.g > p.r && p.g > p.b && p.g > 140; };
    EXPECT_GT(Count(field, 300, 200, 1000, 500, grass), 50000);  // the field shows through
    EXPECT_GT(Count(field, 470, 660, 870, 740, white), 200);     // "Wave 1" at the top
    EXPECT_GT(Count(field, 80, 680, 250, 730, white), 100);      // the gold purse
    Done(field);

    CastleOf().health = 1000;
    Gm().GameWin();
    Seconds(2.5);  // the popup and its rows
    SDL_Surface* win = Shot("win");
    ASSERT_NE(win, nullptr);
    auto star = [](Rgb p) { return p.r > 230 && p.g > 190 && p.b < 120; };
    // Three gold stars across the top of the panel.
    EXPECT_GT(Count(win, 480, 470, 580, 560, star), 800);
    EXPECT_GT(Count(win, 617, 490, 717, 580, star), 800);
    EXPECT_GT(Count(win, 750, 470, 850, 560, star), 800);
    Done(win);
}

}  // namespace
