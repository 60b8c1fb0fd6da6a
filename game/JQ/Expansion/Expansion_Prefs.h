#pragma once
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "JQ/Expansion/StructData.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/FormatError.h"

namespace JQ {
namespace Expansion {

// Simple values in the key-value store, as the text StructData gives them. Keys for a caller
// key K: one value under "K_Pref"; a list's length under "KCount_Prefs" and its elements under
// "K0_Prefs", "K1_Prefs", ... Keys and texts only ever reach the store as values, whatever they
// hold.
std::string PrefKey(std::string_view key);
std::string PrefsCountKey(std::string_view key);
std::string PrefsElementKey(std::string_view key, int64_t index);

namespace detail {
// The list length under the count key: 0 when absent, and 0 with a warning when it is not a
// length.
int64_t StoredPrefsCount(const engine::IKeyValueStore& store, std::string_view key);
void WarnUnreadablePref(std::string_view storeKey, const std::exception& e);
void WarnShortPrefs(std::string_view key, int64_t storedCount, int64_t present);
inline constexpr int64_t MaxAbsentRun = 64;
}  // namespace detail

// Stores the value and makes it durable at once. A kind StructData does not convert throws
// ArgumentOutOfRangeError before anything is written.
template <class T>
void SetPref(std::string_view key, const T& value) {
    std::string text = StructData::StringValue(value);
    auto& store = engine::KeyValueStore::Current();
    store.SetString(PrefKey(key), text);
    store.Save();
}

// The stored value, or the default when the key is absent. A stored text that does not read
// as T is logged and gives the default: a damaged entry must not stop the caller.
template <class T>
T GetPref(std::string_view key, const T& defaultValue) {
    std::string fallback = StructData::StringValue(defaultValue);
    std::string storeKey = PrefKey(key);
    auto stored = engine::KeyValueStore::Current().TryGetString(storeKey);
    if (!stored) return StructData::ParseValue<T>(fallback);
    try {
        return StructData::ParseValue<T>(*stored);
    } catch (const engine::FormatError& e) {
        detail::WarnUnreadablePref(storeKey, e);
    } catch (const std::overflow_error& e) {
        detail::WarnUnreadablePref(storeKey, e);
    }
    return defaultValue;
}

// Stores the list over whatever was under the key before: element keys past the new length
// are deleted, then the length is written and the store made durable. Every element is
// converted first, so a failing conversion writes nothing.
template <class T>
void SetPrefs(std::string_view key, const std::vector<T>& list) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const T& v : list) texts.push_back(StructData::StringValue(v));
    auto& store = engine::KeyValueStore::Current();
    int64_t old = detail::StoredPrefsCount(store, key);
    int64_t count = static_cast<int64_t>(texts.size());
    for (int64_t i = 0; i < count; ++i)
        store.SetString(PrefsElementKey(key, i), texts[static_cast<size_t>(i)]);
    // The old tail goes as far as its entries do; a damaged count is not walked.
    for (int64_t i = count, absentRun = 0; i < old && absentRun < detail::MaxAbsentRun; ++i) {
        if (store.HasKey(PrefsElementKey(key, i))) {
            store.DeleteKey(PrefsElementKey(key, i));
            absentRun = 0;
        } else {
            ++absentRun;
        }
    }
    store.SetInt(PrefsCountKey(key), count);
    store.Save();
}

// The stored list; empty when none was stored. An element that is absent or does not read as T
// is logged and read as T's default value, so the list keeps its length.
template <class T>
std::vector<T> GetPrefs(std::string_view key) {
    if constexpr (!StructData::Converts<T>()) StructData::ThrowUnsupported(StructData::GetType<T>());
    auto& store = engine::KeyValueStore::Current();
    int64_t count = detail::StoredPrefsCount(store, key);
    // The stored length is trusted only as far as entries are present: the list ends at the last
    // present entry, and a long run of absent ones ends the walk (no list we write has one), so
    // a damaged length costs no more than the entries there.
    int64_t present = 0;
    for (int64_t i = 0, absentRun = 0; i < count && absentRun < detail::MaxAbsentRun; ++i) {
        if (store.HasKey(PrefsElementKey(key, i))) {
            present = i + 1;
            absentRun = 0;
        } else {
            ++absentRun;
        }
    }
    if (present < count) detail::WarnShortPrefs(key, count, present);
    std::vector<T> out;
    out.reserve(static_cast<size_t>(present));
    for (int64_t i = 0; i < present; ++i) {
        std::string storeKey = PrefsElementKey(key, i);
        std::string text = store.GetString(storeKey);
        try {
            out.push_back(StructData::ParseValue<T>(text));
            continue;
        } catch (const engine::FormatError& e) {
            detail::WarnUnreadablePref(storeKey, e);
        } catch (const std::overflow_error& e) {
            detail::WarnUnreadablePref(storeKey, e);
        }
        out.push_back(T{});
    }
    return out;
}

}  // namespace Expansion
}  // namespace JQ
