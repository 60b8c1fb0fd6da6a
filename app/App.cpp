#include "App.h"

#include <csignal>
#include <filesystem>
#include <random>

#include "Content/GameScenes.h"
#include "JQ/Managers/Manager_Save.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/SdlPlatform.h"

namespace app {
namespace {

volatile std::sig_atomic_t g_stopRequested = 0;
constexpr const char* kLanguageKey = "Language";
extern "C" void OnStopSignal(int) {
    g_stopRequested = 1;
}

// SIGINT and SIGTERM ask the loop to stop for as long as a run lasts.
struct StopSignals {
    StopSignals() {
        g_stopRequested = 0;
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
};

}  // namespace

int Run(const AppOptions& options) {
    // First of all, so a stop request during start-up still quits the clean way.
    StopSignals stopSignals;
    std::string dataDir = options.dataDir.empty() ? engine::Application::DefaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        engine::Log::Error("Could not create the data folder " + dataDir + ": " + ec.message());
        return 1;
    }
    engine::Application::SetDataDir(dataDir);
    engine::Application::SetHeadless(options.headless);
    engine::Settings::LoadDefault();
    // The save's key needs only the settings: it is derived while the configuration, the fonts
    // and the scene load, and the save waits for it.
    JQ::Manager_Save::PrepareKey();
    // The store opens in the data folder just set, on first use.
    engine::KeyValueStore::CloseOpened();
    // The language choice lives in the store under its own key, apart from the save record.
    engine::Localization::Get().SetPersistence(
        {[] { return engine::KeyValueStore::Current().GetString(kLanguageKey); },
         [](const std::string& code) {
             engine::KeyValueStore::Current().SetString(kLanguageKey, code);
             engine::KeyValueStore::Current().Save();
         }});
    engine::RandomStreams::SeedAll(options.seedGiven ? options.seed
                                                     : static_cast<uint64_t>(std::random_device{}()));

    std::unique_ptr<engine::IPlatform> platform;
    if (!options.headless) {
        platform = engine::CreateSdlPlatform({});
        if (!platform) return 1;
        // No sound device is no reason to stop: the null backend takes the sounds then.
        if (auto audio = engine::CreateSdlMixerBackend()) engine::Audio::SetBackend(std::move(audio));
    } else {
        platform = std::make_unique<engine::HeadlessPlatform>();
    }

    int exitCode = 0;
    {
        engine::Runtime runtime;
        Content::RegisterGameScenes(runtime);
        runtime.LoadSceneImmediate(Content::LaunchScene);
        for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
            if (g_stopRequested) break;
            platform->PumpEvents(runtime);
            if (runtime.QuitRequested()) break;
            runtime.Step();
            platform->Present(runtime);
        }
        if (!options.screenshot.empty() && !platform->SaveScreenshot(options.screenshot)) {
            engine::Log::Error("Could not write the screenshot " + options.screenshot);
            exitCode = 1;
        }
        runtime.Quit();
    }
    // Saves anything pending and closes the file.
    engine::KeyValueStore::CloseOpened();
    engine::Audio::Reset();  // close the device before the window layer shuts SDL down
    return exitCode;
}

}  // namespace app
