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
    // Reset() when the current store is the one Current() opened itself; a store put in with
    // Set() stays. The app calls it at start and end of a run, so tests' stores survive a run.
    static void CloseOpened();
};

}  // namespace engine
