/*
 * Checks that the animation and sound assets contain the names the game asks for, and that the
 * resource store and the libraries lead to the same data. The first two tests look up skeletons
 * and animator controllers by id and search them for clips, events, states and parameters. The
 * others go through resource records, with the last one using a temporary assets folder to pin
 * down when a file is really read. Log capture is used wherever a lookup could succeed and still
 * warn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "tests/engine/core/TempFolder.h"

using namespace engine;

namespace {

// Every clip and event name the game plays, per skeleton id.
TEST(AnimationContentTest, EverySkeletonHasTheClipsTheGamePlays) {
    // Set up before the first lookup, so that warnings given while a file is loaded are counted
    // too.
    LogCapture logs;
    std::vector<std::string> units{
        "villager",      "warrior",      "giant",   "defender", "archer",    "magical",      "gunner",
        "scarecrow",     "bomber",       "paladin", "Goblin",   "RedGoblin", "ArcherGoblin", "HeavyGoblin",
        "WarriorGoblin", "WizardGoblin", "Boss1",   "Boss2",    "Boss3"};
    // Clips needed by skeletons that are not fighting units; the units share one set of six clips
    // and are added to the same map below.
    std::map<std::string, std::vector<std::string>> need{
        {"castle", {"zc", "nu", "ku", "xi"}},
        {"canon", {"atk", "idle"}},
        {"fire_pit", {"ranshao"}},
        {"shock_wave", {"bao"}},
        {"reward_title", {"hd_ks", "hd_xh"}},
        {"reward_light", {"guang"}},
        {"win_title", {"win_ks", "win_xh"}},
        {"lose_title", {"shibai_ks", "shibai_xh"}},
        {"home_train", {"4_dcr_2_unlock", "4_dcr_3_xh", "4_dcr_4_sj"}},
        {"home_daily_task", {"2_rwl_1_grey", "2_rwl_2_unlock", "2_rwl_3_xh", "2_rwl_4_sj"}},
        {"home_idle", {"3_guo_1_grey", "3_guo_2_unlock", "3_guo_3_xh1", "3_guo_3_xh2", "3_guo_3_xh3"}},
        {"home_pet", {"5_dan_1_grey", "5_dan_2_unlock", "5_dan_2_xh", "5_dan_4_sj"}},
        {"home_library", {"6_shu_1_grey", "6_shu_2_unlock", "6_shu_3_xh", "6_shu_4_sj"}},
        {"home_lock", {"1_weijie", "1_jiesuo"}},
        {"seven_day_card",
         {"1_weinengxuanze_kaishi", "1_weinengxuanze", "2_daixuanze_kaishi", "2_daixuanze",
          "3_xuanzhonghou_kaishi", "3_xuanzhonghou"}},
        {"seven_day_claimed", {"3_xuanzhonghou_kaishi", "3_xuanzhonghou", "4_zhezhao_kaishi", "4_zhezhao"}},
        {"seven_day_frame", {"1_jiemiankaishi", "1_jiemian"}},
        {"upgrade_effect", {"shengji"}},
    };
    for (const auto& u : units) need[u] = {"idle", "walk", "atk", "die", "hit", "skill"};
    for (const auto& [id, clips] : need) {
        SCOPED_TRACE(id);
        auto data = SkeletonLibrary::Get(id);
        ASSERT_NE(data, nullptr);
        // The default animation is a name stored in the data, so it has to match a clip of that
        // skeleton as well.
        EXPECT_NE(data->FindClip(data->defaultAnimation), nullptr);
        for (const auto& c : clips) EXPECT_NE(data->FindClip(c), nullptr) << c;
    }
    // The first event of that name decides, and it must lie strictly inside the clip: in a clip of
    // 1 second an event at 0.4 passes, while one at 0 or at 1 does not.
    auto hasEvent = [](const SkeletonClip* c, const std::string& e) {
        for (const auto& ev : c->events)
            if (ev.name == e) return ev.time > 0 && ev.time < c->duration;
        return false;
    };
    for (const auto& u : units) {
        auto data = SkeletonLibrary::Get(u);
        EXPECT_TRUE(hasEvent(data->FindClip("atk"), "atk")) << u;
        EXPECT_TRUE(hasEvent(data->FindClip("skill"), "skill")) << u;
    }
    // The bomber is the one unit whose death clip must carry an event too; the canon is no unit,
    // so its attack is checked apart from the loop.
    EXPECT_TRUE(hasEvent(SkeletonLibrary::Get("bomber")->FindClip("die"), "die"));
    EXPECT_TRUE(hasEvent(SkeletonLibrary::Get("canon")->FindClip("atk"), "atk"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
}

TEST(AnimationContentTest, AnimatorControllersHaveTheStatesAndTriggersInUse) {
    LogCapture logs;
    auto popup = AnimatorController::Get("popup");
    auto tab = AnimatorController::Get("tab");
    auto camera = AnimatorController::Get("camera");
    // The controllers are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(popup && tab && camera);
    EXPECT_TRUE(popup->FindState("Show") && popup->FindState("Hide"));
    EXPECT_TRUE(tab->FindClip("SelectGroup_ScaleShow") && tab->FindClip("SelectGroup_ScaleHide"));
    // Parameters are looked up by their exact text, including the space in the second name.
    EXPECT_TRUE(camera->FindParameter("shake") && camera->FindParameter("big shake"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
}

}  // namespace

namespace {

TEST(AnimationContentTest, ResourceRecordsReachSoundsAndSkeletons) {
    LogCapture logs;
    // Records are loaded by path with folder and extension, whereas the libraries use the bare
    // name: audio/Button.json is the clip Button.
    auto sound = ResourceStore::Load<SoundClipAsset>("audio/Button.json");
    ASSERT_NE(sound, nullptr);
    auto clip = AudioClipLibrary::FromAsset(*sound);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Button");
    // Compares pointers, not contents: both ways must give the same shared clip.
    EXPECT_EQ(AudioClipLibrary::Get("Button"), clip);  // one rendering per file
    auto skeleton = ResourceStore::Load<SkeletonDataAsset>("skeletons/archer.json");
    ASSERT_NE(skeleton, nullptr);
    auto data = SkeletonLibrary::FromAsset(*skeleton);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->id, "archer");
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
    AudioClipLibrary::Reset();
}

TEST(AnimationContentTest, ASkeletonFileIsFoundWhenLoadedAndReadWhenFirstUsed) {
    engine::test::TempFolder folder("castle-skeletons");
    std::filesystem::create_directories(folder.Path() / "skeletons");
    // The assets folder is a setting of the whole process, so the old one is kept and put back at
    // the end for the tests that follow.
    const std::string previous = Application::AssetsDir();
    Application::SetAssetsDir(folder.Path().string());
    EXPECT_EQ(ResourceStore::Load<SkeletonDataAsset>("skeletons/missing.json"), nullptr);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the load looks for the file.
    std::ofstream(folder.Path() / "skeletons" / "late.json") << "{}";
    auto asset = ResourceStore::Load<SkeletonDataAsset>("skeletons/late.json");
    ASSERT_NE(asset, nullptr);
    // Rewritten after the load: the first use reads what the file holds then, once.
    std::ofstream(folder.Path() / "skeletons" / "late.json") << R"({"id":"late"})";
    // Loading found the file but did not read it, so the first call to Text returns the rewritten
    // content.
    EXPECT_EQ(asset->Text(), R"({"id":"late"})");
    std::ofstream(folder.Path() / "skeletons" / "late.json") << "{}";
    // The text was kept at the first read, so this later change to the file is not seen.
    EXPECT_EQ(asset->Text(), R"({"id":"late"})");
    Application::SetAssetsDir(previous);
}

}  // namespace
