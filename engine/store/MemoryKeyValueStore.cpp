/*
 * Keeps the entries in a sorted map and tracks whether anything changed since the last successful
 * Save, which only counts itself and clears that mark.
 */
#include "engine/store/MemoryKeyValueStore.h"

#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> MemoryKeyValueStore::TryGetString(std::string_view key) const {
    CheckKey(key);
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    CheckKey(key);
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::string(value));
    else
        it->second.assign(value);
    _dirty = true;
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    CheckKey(key);
    auto it = _values.find(key);
    // Deleting an absent key is no change and leaves the dirty mark alone.
    if (it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void MemoryKeyValueStore::DeleteAll() {
    _values.clear();
    _dirty = true;
}

bool MemoryKeyValueStore::Save() {
    if (_failSaves) {
        // A refused save leaves both the count and the dirty mark as they were.
        Log::Error("[Store] Could not save (a test asked this store to fail)");
        return false;
    }
    ++_saveCount;
    _dirty = false;
    return true;
}

}  // namespace engine
