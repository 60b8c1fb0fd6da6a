/*
 * Looks both save secrets up by name on every call and keeps no copy here.
 */
#include "JQ/Constants/GameSettings.h"

#include "engine/core/Settings.h"

namespace JQ {

std::string GameSettings::EncryptionKey() {
    return engine::Settings::RequireString(EncryptionKeyName);
}

std::string GameSettings::DefaultSalt() {
    return engine::Settings::RequireString(DefaultSaltName);
}

}  // namespace JQ
