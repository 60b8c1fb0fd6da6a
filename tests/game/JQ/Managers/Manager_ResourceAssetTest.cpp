/*
 * Checks how resource records on disk become assets that are found by id, with or without a
 * category. The files are written first because Manager_ResourceAsset reads the records in its
 * constructor and reports problems there; later lookups only search what was loaded. Underneath,
 * Manager_Resources caches results by path, including the result that nothing was found.
 */
#include <gtest/gtest.h>

#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Resources.h"
#include "engine/core/Log.h"
#include "engine/resources/TemplateRegistry.h"
#include "game/JQ/Managers/AssetsFixture.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

using ResourceAssetTest = AssetsFixture;

TEST_F(ResourceAssetTest, DuplicateIdInOneCategoryLogsOnceAndTheFirstRecordInPathOrderWins) {
    Write("text/a.txt", "from a");
    Write("text/b.txt", "from b");
    // An empty file is enough, since the clip is only checked for its path.
    Write("audio/x.wav", "");
    // Written in reverse so the directory's own order cannot hide a missing sort.
    Write("data/resources/b.json", R"({"Datas": [
        {"Id": "X", "Category": "TextFileAsset", "Objs": ["text/b.txt"]},
        {"Id": "X", "Category": "SoundClip", "Objs": ["audio/x.wav"]}]})");
    Write("data/resources/a.json",
          R"({"Datas": [{"Id": "X", "Category": "TextFileAsset", "Objs": ["text/a.txt"]}]})");

    LogCapture log;
    Manager_ResourceAsset res;
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].message, "[JQ] 重复 id X");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    EXPECT_EQ(res.Get<engine::TextAsset>("X")->text, "from a");
    EXPECT_EQ(res.GetByCategory<engine::TextAsset>("X", ResourceCategory::TextFileAsset)->text, "from a");
    // Once per category: the sound entry of the same id is fine.
    auto clip = res.GetByCategory<engine::SoundClipAsset>("X", ResourceCategory::SoundClip);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path, "audio/x.wav");
    // The losing duplicate stays in the list; only the lookup passes over it.
    EXPECT_EQ(res.Datas().size(), 3u);
}

// Two records share an id but differ in kind, so the requested type decides between a result and
// an exception.
TEST_F(ResourceAssetTest, AssetOfAnotherKindRaisesInsteadOfCasting) {
    // Has to be registered before the manager is built, because the record below refers to the
    // template by name.
    engine::TemplateRegistry::Register({"Popup_Win", {}});
    Write("audio/Popup_Win.wav", "");
    Write("data/resources/a.json",
          R"({"Datas": [{"Id": "Popup_Win", "Category": "Template", "Objs": ["Popup_Win"]}]})");
    Write("data/resources/b.json",
          R"({"Datas": [{"Id": "Popup_Win", "Category": "SoundClip", "Objs": ["audio/Popup_Win.wav"]}]})");
    LogCapture log;
    Manager_ResourceAsset res;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    EXPECT_EQ(res.Get<engine::Template>("Popup_Win")->name, "Popup_Win");
    EXPECT_NE(res.GetByCategory<engine::SoundClipAsset>("Popup_Win", ResourceCategory::SoundClip), nullptr);
    // Without a category the template from a.json is found first. The sound entry with the same id
    // is not tried instead, so the mismatch raises.
    EXPECT_THROW(res.Get<engine::SoundClipAsset>("Popup_Win"), engine::InvalidCastError);
    // Caught by hand to compare the text, which names the actual kind first and the requested one
    // second. FAIL covers a call that returns normally.
    try {
        res.GetByCategory<engine::SpriteSheet>("Popup_Win", ResourceCategory::SoundClip);
        FAIL() << "no error";
    } catch (const engine::InvalidCastError& e) {
        EXPECT_STREQ(e.what(),
                     "Unable to cast an asset of kind engine::SoundClipAsset to engine::SpriteSheet");
    }
}

// Not finding something is an ordinary result: null, no exception and no log line. Problems are
// reported once, at load time.
TEST_F(ResourceAssetTest, LookupsThatFindNothingReturnNothingQuietly) {
    Write("data/resources/a.json", R"({"Datas": [
        {"Id": "Empty", "Category": "SkeletonDataRef", "Objs": []},
        {"Id": "Gone", "Category": "TextFileAsset", "Objs": ["data/Gone.json"]},
        {"Id": "Escape", "Category": "TextFileAsset", "Objs": ["../outside.txt"]}]})");
    Write("data/resources/broken.json", "{ not json");
    LogCapture log;
    Manager_ResourceAsset res;
    // The broken record is reported; missing files only warn.
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[JQ] Resource record data/resources/broken.json"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "[JQ] data/resources/a.json \"Gone\": TextFileAsset \"data/Gone.json\" was not found"));
    // Removes the load messages, so that the final check sees only what the lookups log.
    log.Clear();

    struct Case {
        std::string id;
        ResourceCategory category;
    };
    // The cases are an empty id, an unknown id, a record without objects, a missing file, a path
    // that leads upwards, and a known id under the wrong category. The typed Get does not raise
    // for them, as there is no asset to cast.
    for (const Case& c :
         {Case{"", ResourceCategory::None}, Case{"Unknown", ResourceCategory::TextFileAsset},
          Case{"Empty", ResourceCategory::SkeletonDataRef}, Case{"Gone", ResourceCategory::TextFileAsset},
          Case{"Escape", ResourceCategory::TextFileAsset}, Case{"Gone", ResourceCategory::Template}}) {
        EXPECT_EQ(res.Get<engine::TextAsset>(c.id), nullptr) << c.id;
        EXPECT_EQ(res.GetByCategory<engine::TextAsset>(c.id, c.category), nullptr) << c.id;
    }
    EXPECT_TRUE(log.Entries().empty());
}

// A miss is remembered like a hit, so a file that appears later stays invisible until Reset. Code
// that creates assets at run time has to reset the cache before loading them.
TEST_F(ResourceAssetTest, CacheRemembersAPathThatHeldNothing) {
    EXPECT_EQ(Manager_Resources::Load<engine::TextAsset>("text/late.txt"), nullptr);
    EXPECT_TRUE(Manager_Resources::Loads<ResourceData>("data/resources").empty());
    Write("text/late.txt", "here now");
    Write("data/resources/a.json", R"({"Datas": []})");
    EXPECT_EQ(Manager_Resources::Load<engine::TextAsset>("text/late.txt"), nullptr);
    EXPECT_TRUE(Manager_Resources::Loads<ResourceData>("data/resources").empty());
    Manager_Resources::Reset();
    EXPECT_EQ(Manager_Resources::Load<engine::TextAsset>("text/late.txt")->text, "here now");
    // The record counts although its Datas list is empty, because Loads returns one item per file.
    EXPECT_EQ(Manager_Resources::Loads<ResourceData>("data/resources").size(), 1u);
}

}  // namespace
