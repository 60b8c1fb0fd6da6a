// The stored save as the game loads it: the decrypted text read into the record, the record
// written back and read again (it must come back the same), then the save manager's own path
// from the encrypted store value to a live record.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Save/SaveSerializer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld world;
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        JQ::Save s = JQ::SaveSerializer::FromJson(text);
        const std::string again = JQ::SaveSerializer::ToJson(s);
        if (JQ::SaveSerializer::ToJson(JQ::SaveSerializer::FromJson(again)) != again) std::abort();
    } catch (const JQ::SaveSerializer::FormatError&) {
    }
    // The whole load: whatever is stored, the manager starts with a record and never throws.
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    engine::KeyValueStore::Set(store);
    store->SetString(JQ::Manager_Save::SAVE_KEY, JQ::Expansion::Encrypt(text, FuzzWorld::Password));
    JQ::Manager_Save save(world.data.get(), nullptr, FuzzWorld::Password);
    (void)save.GetData(false);
    engine::KeyValueStore::Reset();
    return 0;
}
