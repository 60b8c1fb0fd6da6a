/*
 * Checks how Manager_Atlas turns names and skill rarities into sprites. The AtlasTest cases write
 * a small sheet into the temporary assets folder, build the atlas from it and compare both the
 * sprites and the warnings it logs. The last test instead reads the assets of the source tree: it
 * gathers the names the game builds from constants and enums, then looks each one up and checks
 * that its picture file exists.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "JQ/Constants/Const.h"
#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/JQ/Managers/AssetsFixture.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

using AtlasTest = AssetsFixture;

// Raises the first letter only. The cast is needed because toupper is undefined for negative char
// values other than EOF. An empty string comes back empty, since s[0] is then its terminator.
std::string Upper(std::string s) {
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

TEST_F(AtlasTest, RarityPicksItsColumnAndEveryOtherValueTheCommonOne) {
    struct Row {
        SkillRarity rarity;
        std::vector<std::string> sprites;  // bg, bg glow, effect glow, star, star glow
        int r, g, b;
    };
    // The last row casts 7, which is none of the three named rarities, and expects the same
    // sprites and colour as Common. The sprite order must match the order of the getter calls
    // below, because the two lists are compared by index.
    const std::vector<Row> table{
        {SkillRarity::Legendary,
         {"SkillBg_Legendary", "SkillBgLight_Legendary", "SkillLight_Legendary", "StarLegendary",
          "StarLight_Legendary"},
         138,
         74,
         8},
        {SkillRarity::Epic,
         {"SkillBg_Epic", "SkillBgLight_Epic", "SkillLight_Epic", "Star_Epic", "StarLight_Epic"},
         76,
         3,
         124},
        {SkillRarity::Common,
         {"SkillBg_Common", "SkillBgLight_Common", "SkillLight_Common", "Star_Common", "StarLight_Common"},
         0,
         88,
         129},
        {static_cast<SkillRarity>(7),
         {"SkillBg_Common", "SkillBgLight_Common", "SkillLight_Common", "Star_Common", "StarLight_Common"},
         0,
         88,
         129},
    };
    std::vector<std::string> all;
    // Takes the first three rows, 15 names in all; the fourth repeats the Common names, which the
    // sheet needs only once.
    for (size_t i = 0; i < 3; ++i) all.insert(all.end(), table[i].sprites.begin(), table[i].sprites.end());
    WriteCommonAtlas(all);
    Manager_ResourceAsset res;
    Manager_Atlas atlas(&res);

    // Capturing starts after the atlas is built, so the empty log at the end speaks for the
    // lookups alone.
    LogCapture log;
    for (const auto& row : table) {
        std::vector<const engine::Sprite*> got{
            atlas.GetSkillOptionBg(row.rarity), atlas.GetSkillOptionBgLight(row.rarity),
            atlas.GetSkillOptionEffectLight(row.rarity), atlas.GetSkillOptionStar(row.rarity),
            atlas.GetSkillOptionStarLight(row.rarity)};
        for (size_t i = 0; i < got.size(); ++i) {
            // Stops the test on a null sprite, as the next line reads through the pointer.
            ASSERT_NE(got[i], nullptr) << row.sprites[i];
            EXPECT_EQ(got[i]->name, row.sprites[i]);
        }
        EXPECT_EQ(Manager_Atlas::SkillOptionSpriteNames(row.rarity), row.sprites);
        // The table holds 0 to 255 channels and Color holds fractions, so 138 becomes about 0.541;
        // alpha is 1.
        EXPECT_EQ(atlas.GetSkillOptionNameColor(row.rarity),
                  (engine::Color{row.r / 255.0f, row.g / 255.0f, row.b / 255.0f, 1.0f}));
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AtlasTest, CloneNamesCollapseAndMissingSpritesWarn) {
    // "Gold(Clone)" loses its suffix and collides with "Gold", while "Energy" is unique, so
    // building the atlas gives exactly one duplicate warning. The capture has to exist before the
    // atlas, because the constructor does the warning.
    WriteCommonAtlas({"Gold", "Gold(Clone)", "Energy"}, "CommonAtlas(Clone)");
    Manager_ResourceAsset res;
    LogCapture log;
    Manager_Atlas atlas(&res);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Manager_Atlas] 重复图片: Gold"));
    EXPECT_EQ(atlas.GetSprite("Gold")->name, "Gold");  // the first one stays

    // The same sheet again: the sheet is reported under its own name, each sprite as a duplicate.
    atlas.Init(res.GetByCategory<engine::SpriteSheet>("CommonAtlas", ResourceCategory::SpriteSheet));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Manager_Atlas] 相同图集: CommonAtlas(Clone)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Manager_Atlas] 重复图片: Energy"));

    log.Clear();
    // A failed lookup returns null and logs a warning; it does not throw.
    EXPECT_EQ(atlas.GetSprite("Wood"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Manager_Atlas] 没有找到图片: Wood"));
}

// No file is written here, so the common sheet cannot be found and the constructor throws.
TEST_F(AtlasTest, WithoutTheCommonSheetTheAtlasCannotBeBuilt) {
    Manager_ResourceAsset res;
    EXPECT_THROW(Manager_Atlas atlas(&res), MissingSpriteSheetError);
}

// The shipped sheet holds every name the game builds, and every listed picture exists.
TEST(CommonAtlasContent, HoldsEverySpriteTheGameAsksFor) {
    std::string previous = engine::Application::AssetsDir();
    engine::Application::SetAssetsDir(std::string(CASTLE_SOURCE_DIR) + "/assets");
    Manager_Resources::Reset();
    {
        // The inner block destroys the atlas, the asset manager and the log capture before the
        // folder is switched back and the store is reset.
        LogCapture log;
        Manager_ResourceAsset res;
        Manager_Atlas atlas(&res);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // Checked before the lookups, so it covers the building of the atlas: a duplicate name in
        // the shipped sheet would fail here.
        EXPECT_FALSE(log.ContainsSubstring(LogLevel::Warning, "[Manager_Atlas]"));

        std::vector<std::string> names{
            "Background1",        "Background2", "Background3",  "Cannon_Currency_Gray",
            "Bomb_Currency_Gray", "CommonBg",    "CommonBgGray", "CommonBgLight",
            "CommonBgLightGray",  "TrainBg",     "TrainBgLight", Const::DefaultSkillOption};
        for (auto r : {SkillRarity::Common, SkillRarity::Epic, SkillRarity::Legendary})
            for (auto& n : Manager_Atlas::SkillOptionSpriteNames(r)) names.push_back(n);
        // Starts at 1 and so leaves out the currency with value 0. Each other value gives two
        // names, the enum name itself and the same with "_Currency". The cast relies on the values
        // running from 0 without gaps.
        for (size_t i = 1; i < engine::EnumCount<CurrencyType>(); ++i) {
            std::string c(engine::EnumName(static_cast<CurrencyType>(i)));
            names.push_back(c);
            names.push_back(c + "_Currency");
        }
        for (auto& k : Const::SkillOption_Keys) names.push_back(k);
        std::vector<std::string> units = Const::Role_Keys;
        units.insert(units.end(), Const::Monster_Keys.begin(), Const::Monster_Keys.end());
        // Each role or monster key gives seven names; a key "abc" would ask for "Abc", "Abc_Gray",
        // "Abc_Big" and so on.
        for (auto& u : units)
            for (const char* suffix :
                 {"", "_Gray", "_Big", "_Train", "_TrainGray", "_TrainBg", "_TrainBgLight"})
                names.push_back(Upper(u) + suffix);
        for (size_t i = 0; i < engine::EnumCount<MonsterGroupType>(); ++i)
            names.emplace_back(engine::EnumName(static_cast<MonsterGroupType>(i)));
        for (const char* n : {"Atk", "Matk", "Hp", "PD", "MD"}) names.emplace_back(n);
        for (const char* n :
             {"TaskIcon_Battle", "TaskIcon_UnlockSoilder", "TaskIcon_UpgradeSoilder", "TaskIcon_Energy",
              "TaskIcon_Gold", "TaskIcon_Wheel", "TaskIcon_UnlockPet", "TaskIcon_UpgradePet"})
            names.emplace_back(n);
        for (const char* colour : {"green", "red", "gray", "blue", "purple", "orange"}) {
            names.push_back(std::string("Ui_btn_") + colour);
            names.push_back(std::string("Ui_btn_") + colour + "_small");
        }

        for (const auto& name : names) {
            const engine::Sprite* s = atlas.GetSprite(name);
            ASSERT_NE(s, nullptr) << name;
            EXPECT_GT(s->width, 0) << name;
            // The file entry of a sprite is relative to sprites/, hence the prefix.
            EXPECT_TRUE(engine::ResourceStore::Exists("sprites/" + s->file)) << s->file;
        }
    }
    engine::Application::SetAssetsDir(previous);
    Manager_Resources::Reset();
}

}  // namespace
