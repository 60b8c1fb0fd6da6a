/*
 * Draws a small world and a canvas without a display, saves the frame as a PNG and checks chosen
 * pixels in it. The first test builds its scene in-process, with sprites and a line under a camera
 * and then images and text on a canvas, and takes it through one step, one present and one save.
 * The picture is then loaded back from disk and sampled at points whose y counts from the bottom,
 * as in the layout rectangles. The second test runs the built program and checks only its exit
 * status and the size of the picture it wrote.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "engine/window/SdlPlatform.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Reads a pixel of a PNG at a screen point (y up).
class Picture {
public:
    // IMG_Load returns null on failure, so Ok() has to be checked before the other calls, which
    // use the surface directly. The object owns the surface; pass it by reference, since a copy
    // would hold the same pointer and free it again.
    explicit Picture(const std::string& path) : _s(IMG_Load(path.c_str())) {}
    ~Picture() {
        if (_s) SDL_FreeSurface(_s);
    }
    bool Ok() const { return _s != nullptr; }
    int Width() const { return _s->w; }
    int Height() const { return _s->h; }
    Rgba At(int x, int yUp) const {
        // Surface rows run from the top down: in a picture 750 high, yUp 0 is row 749 and yUp 700
        // is row 49.
        int y = _s->h - 1 - yUp;
        Uint8* row = static_cast<Uint8*>(_s->pixels) + y * _s->pitch;
        // Starts at zero because a pixel may have fewer than four bytes, and the copy then leaves
        // the rest of px untouched.
        Uint32 px = 0;
        std::memcpy(&px, row + x * _s->format->BytesPerPixel, _s->format->BytesPerPixel);
        Uint8 r, g, b, a;
        SDL_GetRGBA(px, _s->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }

private:
    SDL_Surface* _s;
};

// Compares red, green and blue, each within the tolerance; the alpha in want takes no part.
void ExpectColour(const Picture& p, int x, int y, Rgba want, const char* what, int tolerance = 6) {
    Rgba got = p.At(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

}  // namespace

TEST(Screenshot, SoftwareRendererDrawsWorldThenCanvasInOrder) {
    // Has to come before the platform is created, so that SDL starts with its dummy video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Put the process's assets back afterwards, so later tests load the game's own.
    struct Restore {
        // Read as restore is constructed, before the folder is changed below. The destructor also
        // runs when a failed ASSERT leaves the test early.
        std::string dir = Application::AssetsDir();
        ~Restore() { Application::SetAssetsDir(dir); }
    } restore;
    Application::SetAssetsDir(CASTLE_SOURCE_DIR "/tests/fixtures");
    auto loaded = AssetLoader<SpriteSheet>::Load("sprites/TestSheet.json");
    ASSERT_TRUE(loaded);
    const SpriteSheet& sheet = *loaded;
    test::TempFolder folder("castle-ui-screenshot", "CASTLE_KEEP_SCREENSHOT");
    std::string file = folder.File("ui_screenshot.png");
    {
        // The inner block ends the world first and then the platform, both before the PNG is read
        // back.
        WindowOptions opts;
        opts.vsync = false;
        opts.paceFrames = false;
        auto platform = CreateSdlPlatform(opts);
        ASSERT_TRUE(platform);
        test::UiTestWorld w;

        SceneObject* camObj = w.runtime.CreateObject("Main Camera");
        camObj->tag = "MainCamera";
        auto* cam = camObj->AddComponent<Camera>();
        cam->orthographicSize = 3.75f;  // 100 pixels per unit on a 750-high screen
        cam->backgroundColor = {0, 0, 0, 1};
        auto* red = w.runtime.CreateObject("red")->AddComponent<SpriteRenderer>();
        red->SetSprite(sheet.Find("Red"));
        red->sortingOrder = 2;
        SceneObject* greenObj = w.runtime.CreateObject("green");
        greenObj->GetTransform().localPosition = {0.5f, 0, 0};
        auto* green = greenObj->AddComponent<SpriteRenderer>();
        green->SetSprite(sheet.Find("Green"));
        green->sortingOrder = 1;  // created later, drawn under the red one
        auto* line = w.runtime.CreateObject("line")->AddComponent<LineRenderer>();
        // At 100 pixels per unit around the centre (667, 375), y = -3 lands on 375 - 300 = 75, and
        // a width of 0.2 is 20 pixels.
        line->SetPositions({{-6, -3, 0}, {6, -3, 0}});
        line->startWidth = line->endWidth = 0.2f;
        line->startColor = line->endColor = {1, 1, 0, 1};

        SceneObject* canvas = CreateCanvasObject("Canvas");
        CreateImage("Blue", canvas, Placement::Corner({100, 100, 200, 100}), {0, 0, 1, 1});
        Image* bar = CreateImage("Bar", canvas, Placement::Corner({400, 100, 200, 50}), {1, 1, 1, 1});
        bar->type = Image::Type::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        // The bar spans x 400 to 600, so half filled it is white up to 500: the check at 450 finds
        // white and the one at 550 the black background.
        bar->SetFillAmount(0.5f);
        Image* faded = CreateImage("Faded", canvas, Placement::Corner({100, 100, 50, 50}), {1, 0, 1, 1});
        faded->GetSceneObject()->AddComponent<CanvasGroup>()->alpha = 0;
        Image* mask =
            CreateImage("Mask", canvas, Placement::Corner({900, 100, 100, 100}), {0.5f, 0.5f, 0.5f, 1});
        mask->GetSceneObject()->AddComponent<RectMask2D>();
        // Placed from the mask's corner, so it covers x 950 to 1150 and y 150 to 350. Only the
        // part within the mask, up to (1000, 200), may show: (975, 175) is white and (1100, 250)
        // stays black.
        Image* inside = CreateImage("Inside", mask->GetSceneObject(), Placement::Corner({50, 50, 200, 200}),
                                    {1, 1, 1, 1});
        (void)inside;
        Image* ring = CreateImage("Ring", canvas, Placement::Corner({1100, 500, 64, 64}));
        ring->SetSprite(sheet.Find("Ring"));
        Image* missing = CreateImage("Missing", canvas, Placement::Corner({1200, 100, 10, 10}));
        missing->SetSprite(sheet.Find("Missing"));
        Image* paper = CreateImage("Paper", canvas, Placement::Corner({100, 500, 300, 100}), {1, 1, 1, 1});
        auto* label = CreateUIObject("Label", paper->GetSceneObject());
        Stretch(label);
        auto* text = label->AddComponent<Text>();
        text->SetText("设置 Settings");
        text->fontSize = 48;
        text->alignment = TextAnchor::MiddleCenter;
        text->color = {0, 0, 0, 1};

        // Capturing starts after the sprite was set, so the expected warning has to come from the
        // step, the drawing or the saving.
        LogCapture log;
        w.runtime.Step();
        platform->Present(w.runtime);
        ASSERT_TRUE(platform->SaveScreenshot(file));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Missing"));
    }
    Picture p(file);
    ASSERT_TRUE(p.Ok());
    ASSERT_EQ(p.Width(), 1334);
    ASSERT_EQ(p.Height(), 750);
    ExpectColour(p, 20, 700, {0, 0, 0, 255}, "camera background");
    ExpectColour(p, 640, 375, {255, 0, 0, 255}, "red sprite");
    ExpectColour(p, 740, 375, {0, 255, 0, 255}, "green sprite beside it");
    ExpectColour(p, 700, 375, {255, 0, 0, 255}, "red over green where they overlap");
    ExpectColour(p, 667, 75, {255, 255, 0, 255}, "line renderer");
    ExpectColour(p, 200, 150, {0, 0, 255, 255}, "blue image, the faded one above it invisible");
    // This point lies in both the blue image and the faded one, which covers 100 to 150 on both
    // axes and was created later; any trace of magenta would fail here.
    ExpectColour(p, 120, 120, {0, 0, 255, 255}, "alpha 0 group draws nothing");
    ExpectColour(p, 450, 125, {255, 255, 255, 255}, "filled half of the bar");
    ExpectColour(p, 550, 125, {0, 0, 0, 255}, "empty half of the bar");
    ExpectColour(p, 975, 175, {255, 255, 255, 255}, "child inside the mask");
    ExpectColour(p, 1100, 250, {0, 0, 0, 255}, "child clipped outside the mask");
    ExpectColour(p, 1132, 532, {0, 0, 0, 255}, "ring's hole");
    ExpectColour(p, 1132, 561, {255, 255, 255, 255}, "ring's stroke", 40);
    // Glyph shapes depend on the font, so dark pixels are counted over the whole paper instead of
    // sampling one point. More than 300 of its 300 x 100 = 30000 pixels must be dark.
    int dark = 0;
    for (int x = 100; x < 400; ++x)
        for (int y = 500; y < 600; ++y) dark += p.At(x, y).r < 80 ? 1 : 0;
    EXPECT_GT(dark, 300) << "the label's glyphs";
    ExpectColour(p, 110, 590, {255, 255, 255, 255}, "paper around the label");
    Application::Reset();
}

TEST(Screenshot, CastleWritesADesignSizedPng) {
    test::TempFolder folder("castle-cli-screenshot");
    std::string file = folder.File("cli_screenshot.png");
    // Gives the program a data folder inside the temporary one, so the run starts apart from data
    // kept elsewhere.
    std::string dataDir = folder.File("data");
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy '") + CASTLE_BINARY + "' --frames 30 --data-dir '" +
                      dataDir + "' --screenshot '" + file + "' 2>/dev/null";
    // A zero status means the shell ran the program and it exited normally; without that there may
    // be no picture to load.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Picture p(file);
    ASSERT_TRUE(p.Ok());
    EXPECT_EQ(p.Width(), 1334);
    EXPECT_EQ(p.Height(), 750);
}
