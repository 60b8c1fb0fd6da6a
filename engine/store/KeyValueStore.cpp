#include "engine/store/KeyValueStore.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace engine {
namespace {
std::shared_ptr<IKeyValueStore>& Slot() {
    static std::shared_ptr<IKeyValueStore> store;
    return store;
}
}  // namespace

IKeyValueStore& KeyValueStore::Current() {
    auto& s = Slot();
    if (!s) {
        const std::string& dir = Application::DataDir();
        if (dir.empty()) {
            Log::Info("[Store] No data folder is set; settings and progress are kept in memory");
            s = std::make_shared<MemoryKeyValueStore>();
        } else {
            s = std::make_shared<SqliteKeyValueStore>(dir + "/" + FileName);
        }
    }
    return *s;
}

void KeyValueStore::Set(std::shared_ptr<IKeyValueStore> store) { Slot() = std::move(store); }

void KeyValueStore::Reset() { Slot().reset(); }

}  // namespace engine
