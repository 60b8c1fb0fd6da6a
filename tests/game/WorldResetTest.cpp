/*
 * Checks that one ResetWorld call clears state shared by the whole process, so that one test
 * cannot influence the next. The first test is a table that pairs each service with a lambda that
 * disturbs it and another that tells whether the disturbance is gone. The second follows a single
 * path through the resource loader, before and after a reset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "JQ/Expansion/Expansion_AES.h"
#include "JQ/Expansion/Singleton.h"
#include "JQ/Managers/Manager_Resources.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/NativeBridge/NativeBridge.h"
#include "JQ/Tutorial/TutorialKitCreator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/TestWorld.h"

namespace {

// Counts constructions. The count itself survives a reset, so the check compares it before and
// after a call instead of expecting a fixed number.
struct Counted {
    static inline int made = 0;
    Counted() { ++made; }
};

struct ProbeManager : engine::Object, JQ::IManager {};

// A silent backend whose only purpose is its name: it differs from "null", which is how the audio
// check sees that it was replaced.
struct ProbeAudio final : engine::IAudioBackend {
    int Play(const std::shared_ptr<const engine::AudioClip>&, float, float, bool) override { return 0; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
    std::string Name() const override { return "probe"; }
};

// The service text is the label printed on failure. std::function lets some rows capture locals of
// the test while others capture nothing.
struct Case {
    const char* service;
    std::function<void()> dirty;
    std::function<bool()> fresh;
};

// Every service is dirtied the way a test would, then one reset must bring each back.
TEST(WorldReset, OneCallBringsEveryServiceBackToItsFirstState) {
    engine::LogCapture log;
    // Copied before SeedAll(7) runs. The later comparison holds only if the gameplay stream is
    // still in its starting state when this test begins.
    const engine::Random firstDraws = engine::RandomStreams::Gameplay();
    int bridgeCalls = 0;
    // Declared outside the table because the registry is given its address, which must stay valid
    // until the reset has emptied the registry.
    ProbeManager probe;
    const Case cases[] = {
        {"settings", [] { engine::Settings::Set("WorldResetProbe", "set"); },
         [] { return !engine::Settings::GetString("WorldResetProbe"); }},
        {"paths", [] { engine::Application::SetAssetsDir("/nowhere"); },
         [] { return engine::Application::AssetsDir() != "/nowhere"; }},
        {"clock", [] { engine::Clock::Set(std::make_shared<engine::ManualClock>(42)); },
         [] { return engine::Clock::Get().UtcTicks() != 42; }},
        {"random", [] { engine::RandomStreams::SeedAll(7); },
         [&] {
             // Draws from a copy, since firstDraws is const and drawing advances a generator.
             engine::Random expected = firstDraws;
             return engine::RandomStreams::Gameplay().NextU64() == expected.NextU64();
         }},
        {"store",
         [] {
             // The memory store goes in first, so the probe value is written there and not into
             // whichever store was current before.
             engine::KeyValueStore::Set(std::make_shared<engine::MemoryKeyValueStore>());
             engine::KeyValueStore::Current().SetString("probe", "x");
         },
         [] { return engine::KeyValueStore::Current().GetString("probe").empty(); }},
        {"language", [] { engine::Localization::Get().SetCurrentLanguage("zh-Hans"); },
         [] { return engine::Localization::Get().CurrentLanguageCode() == "en"; }},
        {"templates",
         [] {
             engine::TemplateRegistry::Register({"WorldResetProbe", {}});
         },
         [] { return !engine::TemplateRegistry::Contains("WorldResetProbe"); }},
        {"audio", [] { engine::Audio::SetBackend(std::make_unique<ProbeAudio>()); },
         [] { return engine::Audio::Backend().Name() == "null"; }},
        {"input",
         [] {
             // Pressed and never released, so only the reset can end the hold.
             engine::Input::MouseButton(0, true, {5, 5});
         },
         [] { return !engine::Input::GetMouseButton(0); }},
        {"screen", [] { engine::Screen::SetSize(100, 80); },
         [] { return engine::Screen::Width() == engine::Screen::DesignWidth; }},
        {"layers", [] { engine::LayerMask::SetLayerName(20, "WorldResetProbe"); },
         [] { return engine::LayerMask::NameToLayer("WorldResetProbe") == -1; }},
        {"tween defaults", [] { engine::Tweens::SetDefaultEase(engine::Ease::Linear); },
         [] { return engine::Tweens::DefaultEase() == engine::Ease::OutQuad; }},
        {"manager registry", [&] { JQ::Managers::Add(&probe); },
         [] { return JQ::Managers::GetAll().empty(); }},
        {"debug time", [] { JQ::Manager_Time::Debug_TimeScale = 3.0f; },
         [] { return !JQ::Manager_Time::Debug_TimeScale; }},
        {"key cache", [] { JQ::Expansion::GetKeyBytes("pw", JQ::Expansion::GetSaltBytes("saltsalt")); },
         [] { return JQ::Expansion::KeyDerivationCount() == 0; }},
        {"host events", [&] { JQ::NativeBridge::OnRewardedAdSuccess.Subscribe([&] { ++bridgeCalls; }); },
         [] { return !JQ::NativeBridge::OnRewardedAdSuccess.HasSubscribers(); }},
        {"tutorial kits",
         [] { JQ::TutorialKitCreator::Register(JQ::TutorialKitCreator::KitPrefix + "P", {}); },
         [] { return !JQ::TutorialKitCreator::Get("P"); }},
        {"singletons", [] { JQ::Singleton<Counted>::Instance(); },
         [] {
             // If the old instance had survived the reset, this call would construct nothing and
             // made would stay at before.
             int before = Counted::made;
             JQ::Singleton<Counted>::Instance();
             return Counted::made == before + 1;
         }},
    };
    // Everything is disturbed before the single reset, so the reset has to cope with all of it at
    // once. Checks run only afterwards, because some of them change state again: one draws a
    // random number, another creates a singleton.
    for (const auto& c : cases) c.dirty();
    engine::test::ResetWorld();
    for (const auto& c : cases) EXPECT_TRUE(c.fresh()) << c.service;
}

// A path that held nothing is remembered as missing only until the world is reset: a later
// test's assets are read afresh.
TEST(WorldReset, AResourceMissIsForgotten) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("castle-world-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetAssetsDir(dir.string());
    EXPECT_EQ(JQ::Manager_Resources::Load<engine::TextAsset>("probe.txt"), nullptr);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the next load.
    std::ofstream(dir / "probe.txt") << "here";
    // Still null although the file now exists: the earlier miss is what answers.
    EXPECT_EQ(JQ::Manager_Resources::Load<engine::TextAsset>("probe.txt"), nullptr);
    engine::test::ResetWorld();
    // The reset also dropped the assets directory, so it has to be set again before loading.
    engine::Application::SetAssetsDir(dir.string());
    auto text = JQ::Manager_Resources::Load<engine::TextAsset>("probe.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "here");
    std::filesystem::remove_all(dir);
}

}  // namespace
