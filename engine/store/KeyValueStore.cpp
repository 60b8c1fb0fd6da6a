/*
 * Holds the one store the process uses in a function-local static, filled by the first Current()
 * and swapped by Set and Reset. The openedHere flag records who supplied the store, which decides
 * whether CloseOpened drops it.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {
namespace {
struct Current {
    std::shared_ptr<IKeyValueStore> store;
    bool openedHere = false;
};
Current& Slot() {
    static Current c;
    return c;
}
}  // namespace

IKeyValueStore& KeyValueStore::Current() {
    auto& c = Slot();
    auto& s = c.store;
    if (!s) {
        c.openedHere = true;
        const std::string& dir = Application::DataDir();
        if (dir.empty()) {
            Log::Info("[Store] No data folder is set; settings and progress are kept in memory");
            s = std::make_shared<MemoryKeyValueStore>();
        } else {
            s = std::make_shared<SqliteKeyValueStore>(dir + "/" + FileName);
        }
    }
    // The reference does not keep the store alive past a later Set or Reset.
    return *s;
}

void KeyValueStore::Set(std::shared_ptr<IKeyValueStore> store) {
    // With openedHere false, CloseOpened leaves this store in place. A null store makes the next
    // Current() open one.
    Slot() = {std::move(store), false};
}

void KeyValueStore::Reset() {
    Slot() = {};
}

void KeyValueStore::CloseOpened() {
    if (Slot().openedHere) Reset();
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::KeyValueStore::Reset", World::Layer::Engine, [] { KeyValueStore::Reset(); });
}  // namespace
}  // namespace engine
