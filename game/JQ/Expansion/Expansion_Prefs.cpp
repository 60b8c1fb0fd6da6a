/*
 * Builds the store keys and does the non-template work for the preference templates: reading a
 * list's stored length and logging damaged entries. The three key functions must keep giving the
 * same text, since values stored earlier are found only through it.
 */
#include "JQ/Expansion/Expansion_Prefs.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "engine/core/Log.h"

namespace JQ {
namespace Expansion {

std::string PrefKey(std::string_view key) {
    return std::string(key) + "_Pref";
}

std::string PrefsCountKey(std::string_view key) {
    return std::string(key) + "Count_Prefs";
}

std::string PrefsElementKey(std::string_view key, int64_t index) {
    return Format("{0}{1}_Prefs", key, index);
}

namespace detail {

int64_t StoredPrefsCount(const engine::IKeyValueStore& store, std::string_view key) {
    std::string countKey = PrefsCountKey(key);
    int64_t n = store.GetInt(countKey, 0);
    // A rejected length counts as no list: GetPrefs returns empty and SetPrefs deletes no old
    // tail. -1 is rejected, 2147483647 still passes.
    if (n < 0 || n > INT32_MAX) {
        engine::Log::Warning("[JQ] The list length under \"" + countKey + "\" is out of range; reading none");
        return 0;
    }
    return n;
}

void WarnUnreadablePref(std::string_view storeKey, const std::exception& e) {
    engine::Log::Warning("[JQ] The value under \"" + std::string(storeKey) + "\" does not read back (" +
                         e.what() + "); using the default");
}

void WarnShortPrefs(std::string_view key, int64_t storedCount, int64_t present) {
    engine::Log::Warning("[JQ] The list under \"" + PrefsCountKey(key) + "\" claims " +
                         std::to_string(storedCount) + " entries but " + std::to_string(present) +
                         " are present; reading those");
}

}  // namespace detail
}  // namespace Expansion
}  // namespace JQ
