#pragma once
// What every fuzz target needs of the game around it: settings with a save password and salt,
// a quiet log, a fixed clock, and a small configuration.
#include <memory>
#include <optional>
#include <string>

#include "JQ/Constants/GameSettings.h"
#include "JQ/Managers/Manager_Data.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

struct FuzzWorld {
    static constexpr const char* Password = "FuzzPassword0001";
    std::unique_ptr<JQ::Manager_Data> data;

    FuzzWorld() {
        engine::Log::SetStderrEnabled(false);
        engine::Settings::Set(JQ::GameSettings::EncryptionKeyName, std::string(Password));
        engine::Settings::Set(JQ::GameSettings::DefaultSaltName, std::string("FuzzSalt"));
        engine::Clock::Set(std::make_shared<engine::ManualClock>(638'000'000'000'000'000, 0));
        data = std::make_unique<JQ::Manager_Data>(std::optional<std::string>(
            R"({"CommonDatas":[{"Id":"MaxEnergy","ValueInt":30},{"Id":"OneLifeRestorationDuration","ValueInt":300}]})"));
    }
};
