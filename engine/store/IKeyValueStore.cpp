/*
 * Turns numbers into text and back on top of the virtual calls TryGetString and SetString, so a
 * store only has to keep strings. A missing key gives the default silently, while a text that does
 * not parse in full gives it with a warning.
 */
#include "engine/store/IKeyValueStore.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

void IKeyValueStore::CheckKey(std::string_view key) {
    if (key.find('\0') != std::string_view::npos)
        throw std::invalid_argument("Store keys cannot contain NUL characters");
}

std::string IKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto v = TryGetString(key);
    return v ? std::move(*v) : std::string(defaultValue);
}

int64_t IKeyValueStore::GetInt(std::string_view key, int64_t defaultValue) const {
    auto v = TryGetString(key);
    if (!v) return defaultValue;
    int64_t out = 0;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The parse must use up the whole text: "12" gives 12, while "12x" stops early and a number
    // out of range sets ec, and both give the default.
    if (ec != std::errc() || end != v->data() + v->size() || v->empty()) {
        Log::Warning("[Store] The value under \"" + std::string(key) + "\" is not a whole number; using " +
                     std::to_string(defaultValue));
        return defaultValue;
    }
    return out;
}

void IKeyValueStore::SetInt(std::string_view key, int64_t value) {
    SetString(key, std::to_string(value));
}

float IKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto v = TryGetString(key);
    if (!v) return defaultValue;
    float out = 0.0f;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || end != v->data() + v->size() || v->empty()) {
        Log::Warning("[Store] The value under \"" + std::string(key) +
                     "\" is not a number; using the default");
        return defaultValue;
    }
    return out;
}

void IKeyValueStore::SetFloat(std::string_view key, float value) {
    // to_chars ignores the locale, as from_chars does, so GetFloat reads the text back whatever
    // locale is set.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) throw std::runtime_error("Could not format a float");
    SetString(key, std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace engine
