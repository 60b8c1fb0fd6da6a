#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent store of named texts (settings and the save). Numbers are kept as their text.
// Keys are any text without NUL characters; a key with one is a programming error (throws).
// Changes are visible to reads at once and become durable with Save().
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual std::optional<std::string> TryGetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every change so far durable before it returns. False when it could not (logged);
    // the changes stay readable and pending, and the next Save tries them again.
    virtual bool Save() = 0;

    bool HasKey(std::string_view key) const { return TryGetString(key).has_value(); }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // A stored text that is not a number of the kind asked for gives the default, with a warning.
    int64_t GetInt(std::string_view key, int64_t defaultValue = 0) const;
    void SetInt(std::string_view key, int64_t value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Written in the shortest form that reads back to the same float.
    void SetFloat(std::string_view key, float value);

protected:
    static void CheckKey(std::string_view key);
};

}  // namespace engine
