/*
 * Draws the game's screens with no visible window and checks their texts and pictures. The
 * platform is made first, then the game world, then the language is switched; teardown drops the
 * world before the platform. A test opens a screen, has the texts under its root measured in world
 * units, and calls Shoot, which reads the saved picture back from disk. Text problems are
 * non-fatal expectations, so one run can report several of them for a screen.
 */
#include "game/UI/ScreenshotWorld.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "engine/i18n/Localization.h"
#include "engine/render/FontLibrary.h"
#include "engine/text/UnicodeScript.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/SdlPlatform.h"

namespace JQ::testing {

namespace {

// An upright rectangle with y growing upward. Overlaps ignores a shared strip up to 1 unit wide: x
// ranges 0 to 100 and 99 to 200 do not overlap, since 99 < 100 - 1 is false.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const {
        return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1;
    }
};

// Takes two opposite corners, which describe the rectangle only while it is not turned.
Box WorldBox(engine::RectTransform* rect) {
    auto c = rect->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Looks from the parent upward, so a mask on the object itself does not count, and the nearest one
// wins.
engine::SceneObject* MaskOf(engine::SceneObject* o) {
    for (engine::SceneObject* p = o->Parent(); p; p = p->Parent())
        if (p->GetComponent<engine::RectMask2D>()) return p;
    return nullptr;
}

}  // namespace

std::unique_ptr<engine::IPlatform> MakeScreenshotPlatform() {
    // Must be set before the platform is created, because SDL reads the variable when its video
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::WindowOptions opts;
    opts.vsync = false;
    opts.paceFrames = false;
    return engine::CreateSdlPlatform(opts);
}

void CheckTexts(engine::SceneObject* root, const std::string& language) {
    std::vector<std::pair<std::string, Box>> inked;
    for (engine::Text* t : root->GetComponentsInChildren<engine::Text>()) {
        engine::SceneObject* o = t->GetSceneObject();
        if (!o->ActiveInHierarchy() || t->GetText().empty()) continue;
        // Labels on a turned parent (the wheel's reel) stand at every angle: no upright box.
        if (std::fabs(std::remainder(o->GetTransform().RotationZ(), 360.0f)) > 0.01f) continue;
        engine::RectTransform* rect = engine::GetRectTransform(o);
        rect->RefreshUpward();
        const Box box = WorldBox(rect);
        if (engine::SceneObject* m = MaskOf(o)) {
            const Box mask = WorldBox(engine::GetRectTransform(m));
            // A row that even partly sticks out above or below the mask by more than 1 unit is
            // skipped; sideways overhang is not looked at.
            if (box.y0 < mask.y0 - 1 || box.y1 > mask.y1 + 1) continue;
        }
        const std::string what = (language.empty() ? "" : language + " ") + o->Parent()->name + "/" +
                                 o->name + " \"" + t->GetText() + "\"";
        const auto& layout = t->Layout();
        // The layout is measured in the rectangle's own units. A rectangle 200 wide that covers
        // 100 in the world gives 0.5, so a line of 180 counts as 90.
        const float scale = (box.x1 - box.x0) / rect->GetRect().width;
        const float w = layout.width * scale, h = layout.height * scale;
        EXPECT_LE(w, box.x1 - box.x0 + 1) << what << " is clipped across";
        EXPECT_LE(h, box.y1 - box.y0 + 1) << what << " is clipped down";
        for (char32_t ch : engine::Utf8::Decode(t->GetText())) {
            if (ch <= ' ' || engine::UnicodeScript::IsBidiControl(ch)) continue;
            EXPECT_TRUE(engine::FontLibrary::HasGlyph(ch))
                << what << " has no glyph for U+" << std::hex << static_cast<uint32_t>(ch);
        }
        // The inked rectangle: the laid-out lines where the alignment puts them.
        const int col = static_cast<int>(t->alignment) % 3, row = static_cast<int>(t->alignment) / 3;
        // Alignment values run row by row, three to a row, from the top left: 5 gives col 2 and
        // row 1, the right edge at middle height.
        const float x0 = col == 0 ? box.x0 : col == 1 ? (box.x0 + box.x1 - w) / 2 : box.x1 - w;
        const float y0 = row == 0 ? box.y1 - h : row == 1 ? (box.y0 + box.y1 - h) / 2 : box.y0;
        const Box ink{x0, y0, x0 + w, y0 + h};
        // Comparing with the earlier texts only is enough to meet each pair once.
        for (const auto& [other, b] : inked) EXPECT_FALSE(ink.Overlaps(b)) << what << " overlaps " << other;
        inked.emplace_back(what, ink);
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name.
std::string LanguageTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
}

void ScreenshotWorld::SetUp() {
    platform = MakeScreenshotPlatform();
    ASSERT_TRUE(platform);
    RoadWorld::SetUp();
    ASSERT_TRUE(engine::Localization::Get().PreviewLanguage(GetParam()));
}

void ScreenshotWorld::TearDown() {
    RoadWorld::TearDown();
    platform.reset();
}

void ScreenshotWorld::Shoot(const std::string& name) {
    platform->Present(rt());
    const std::string file = folder.File(name + "_" + GetParam() + ".png");
    ASSERT_TRUE(platform->SaveScreenshot(file));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1334);
    EXPECT_EQ(s->h, 750);
    std::set<Uint32> colours;
    // A grid of 54 by 30 points, 1620 samples, is enough to tell a drawn screen from a flat one.
    for (int y = 0; y < s->h; y += 25)
        for (int x = 0; x < s->w; x += 25) {
            Uint32 px = 0;
            // Rows are stepped by pitch because they may be padded. Pixels may be shorter than
            // four bytes, so px starts at zero to keep equal colours equal.
            std::memcpy(&px, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                        s->format->BytesPerPixel);
            colours.insert(px);
        }
    EXPECT_GT(colours.size(), 20u) << name << " looks blank";
    SDL_FreeSurface(s);
}

engine::SceneObject* ScreenshotWorld::Top(PopupKey key) {
    return popups->Show<UIPopup>(key)->GetSceneObject();
}

// Needs EnterHome first, as it reads home. A failed assertion leaves only this function, and the
// calling test goes on.
void ScreenshotWorld::Open(const char* button, PopupKey key) {
    ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));
    ASSERT_TRUE(Press(button));
    ASSERT_TRUE(WaitShown(key));
}

}  // namespace JQ::testing
