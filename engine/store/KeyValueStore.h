#pragma once
#include <memory>

#include "engine/store/IKeyValueStore.h"

namespace engine {

// The store in force for the process. First use opens prefs.sqlite3 in Application::DataDir()
// (in memory when no data folder is set); tests install their own.
class KeyValueStore {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    static IKeyValueStore& Current();
    static void Set(std::shared_ptr<IKeyValueStore> store);
    // Drops the current store (a file store saves what is pending and closes); the next
    // Current() opens again.
    static void Reset();
};

}  // namespace engine
