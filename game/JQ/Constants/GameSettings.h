#pragma once
#include <string>

namespace JQ {

// The game's build settings (assets/settings.json), by name. Each throws when its setting is
// missing: the save must never be written under a stand-in key.
class GameSettings {
public:
    static constexpr const char* EncryptionKeyName = "EncryptionKey";
    static constexpr const char* DefaultSaltName = "DEFAULT_SALT";

    // The save password handed to the save manager.
    static std::string EncryptionKey();
    // The salt of the save encryption when none is given.
    static std::string DefaultSalt();
};

}  // namespace JQ
