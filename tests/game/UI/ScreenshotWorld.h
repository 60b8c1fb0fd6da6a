#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JQ/UI/PopupKey.h"
#include "engine/platform/Platform.h"
#include "game/UI/RoadWorld.h"
#include "tests/engine/core/TempFolder.h"

namespace engine {
class SceneObject;
}

namespace JQ::testing {

// A window on SDL's dummy video driver: the software renderer draws the scene for a screenshot.
std::unique_ptr<engine::IPlatform> MakeScreenshotPlatform();

// Every shown, upright text below root fits its rectangle, has a glyph for each character, and the
// inked part of no two of them overlaps. Rows scrolled out of a masked list are off screen and
// left out. `language` only names the failures.
void CheckTexts(engine::SceneObject* root, const std::string& language = "");

// The languages every screen is shot in: English, Chinese, the scripts that need the most care and
// German, whose words run long.
inline auto ScreenshotLanguages() {
    return ::testing::Values("en", "zh-Hans", "hi", "th", "ar", "ja", "de");
}
// A test name for a language code ("zh-Hans" -> "zh_Hans").
std::string LanguageTestName(const ::testing::TestParamInfo<const char*>& info);

// The game's screens as a player sees them, in the language given as the test's parameter (a
// language players cannot choose yet is previewed). Shoot() draws the frame, keeps the picture
// with CASTLE_KEEP_SCREENSHOT=1 and checks it is the design size and not blank.
class ScreenshotWorld : public RoadWorld, public ::testing::WithParamInterface<const char*> {
protected:
    explicit ScreenshotWorld(const std::string& folderName) : folder(folderName, "CASTLE_KEEP_SCREENSHOT") {}
    void SetUp() override;
    void TearDown() override;

    void Shoot(const std::string& name);
    void Check(engine::SceneObject* root) { CheckTexts(root, GetParam()); }
    // The shown popup of that key.
    engine::SceneObject* Top(PopupKey key);
    // Presses a home-screen button once the home screen takes taps, and waits for its popup.
    void Open(const char* button, PopupKey key);

    engine::test::TempFolder folder;
    std::unique_ptr<engine::IPlatform> platform;
};

}  // namespace JQ::testing
