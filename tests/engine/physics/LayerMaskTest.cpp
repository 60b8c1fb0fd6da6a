/*
 * Checks the lookup between layer names and numbers, and the masks built from names. The name
 * table is shared by the whole process, so the fixture resets it after each test; tests that
 * replace it work with files in temporary folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "tests/engine/core/TempFolder.h"

using namespace engine;

namespace {

class LayerMaskTest : public ::testing::Test {
protected:
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, TheGamesLayersComeFromTheProjectTable) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Role"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    LayerMask both = LayerMask::GetMask({"Role", "Enemy", "NoSuchLayer"});
    // Bits 8 and 9 give 256 + 512 = 768; the unknown name adds no bit.
    EXPECT_EQ(both.value, (1 << 8) | (1 << 9));
    EXPECT_TRUE(both.Contains(8));
    EXPECT_FALSE(both.Contains(0));
    EXPECT_FALSE(both.Contains(-1));
    EXPECT_FALSE(both.Contains(40));
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), LayerMask::Nothing());
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

TEST_F(LayerMaskTest, AnAssetsFolderWithoutATableStillHasTheGamesLayers) {
    std::string previous = Application::AssetsDir();
    test::TempFolder empty("castle-no-layers");
    Application::SetAssetsDir(empty.Path().string());
    // Drops names loaded earlier, so the lookup below is answered with the empty folder in place.
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    // The fixture resets layer names but not the assets folder, so it is put back here.
    Application::SetAssetsDir(previous);
}

TEST_F(LayerMaskTest, ABrokenTableIsLoggedAndLeavesTheBuiltInNames) {
    test::TempFolder folder("castle-layers");
    auto path = folder.Path() / "layers.json";
    struct Case {
        const char* text;
        bool loads;
        int role;  // layer of "Role" afterwards
    };
    // The first table loads and still logs errors: 40 is beyond the last layer, 31, "x" is no
    // number and 7 is no name, yet the good entry moves Role to 12. In the other two the whole
    // table is refused, and Role is then unknown.
    const Case cases[] = {
        {R"({"layers": {"12": "Role", "40": "Far", "x": "Bad", "3": 7}})", true, 12},
        {R"({"layers": ["Role"]})", false, -1},
        {"not json", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(path) << c.text;
        LogCapture capture;
        EXPECT_EQ(LayerMask::LoadLayerNames(path.string()), c.loads);
        EXPECT_GT(capture.Count(LogLevel::Error), 0);
        EXPECT_EQ(LayerMask::NameToLayer("Role"), c.role);
        EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    }
    std::filesystem::remove(path);
    LayerMask::SetLayerName(20, "Tool");
    EXPECT_EQ(LayerMask::NameToLayer("Tool"), 20);
    // 31 is the highest layer that can be named.
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
}

}  // namespace
