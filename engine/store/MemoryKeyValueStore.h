#pragma once
#include <functional>
#include <map>

#include "engine/store/IKeyValueStore.h"

namespace engine {

// A store that lives in memory only: for tests, and the fallback when no file can be opened.
// It counts saves and can be told to fail them, so callers' error paths can be tested.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    std::optional<std::string> TryGetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    int SaveCount() const { return _saveCount; }
    bool HasUnsavedChanges() const { return _dirty; }
    void SetFailSaves(bool fail) { _failSaves = fail; }
    const std::map<std::string, std::string, std::less<>>& Entries() const { return _values; }

private:
    std::map<std::string, std::string, std::less<>> _values;
    int _saveCount = 0;
    bool _dirty = false;
    bool _failSaves = false;
};

}  // namespace engine
