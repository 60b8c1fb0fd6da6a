#include "Content/GameStart.h"

#include "Content/GameScenes.h"
#include "JQ/Managers/Manager_Save.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/i18n/Localization.h"
#include "engine/store/KeyValueStore.h"

namespace Content {
namespace {

// The language choice lives in the store under its own key, apart from the save record.
constexpr const char* LanguageKey = "Language";

}  // namespace

void StartGameServices(uint64_t seed) {
    engine::Settings::LoadDefault();
    // Needs only the settings; the save waits for it.
    JQ::Manager_Save::PrepareKey();
    engine::Localization::Get().SetPersistence(
        {[] { return engine::KeyValueStore::Current().GetString(LanguageKey); },
         [](const std::string& code) {
             engine::KeyValueStore::Current().SetString(LanguageKey, code);
             engine::KeyValueStore::Current().Save();
         }});
    engine::RandomStreams::SeedAll(seed);
}

void LaunchGame(engine::Runtime& runtime) {
    RegisterGameScenes(runtime);
    runtime.LoadSceneImmediate(LaunchScene);
}

}  // namespace Content
