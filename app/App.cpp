#include "App.h"

#include <csignal>
#include <filesystem>
#include <random>

#include "Content/GameStart.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/SdlPlatform.h"

namespace app {
namespace {

volatile std::sig_atomic_t g_stopRequested = 0;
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
    // The store opens in the data folder just set, on first use.
    engine::KeyValueStore::CloseOpened();
    Content::StartGameServices(options.seedGiven ? options.seed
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
        Content::LaunchGame(runtime);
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
