/*
 * Gives each Object a slot in one shared table at construction and frees it at destruction. Freed
 * slots are reused, last freed first, and the generation raised at death makes older handles miss.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
using Slot = Object::HandleSlot;
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<uint32_t> freeList;
    size_t live = 0;
};
HandleTable& Table() {
    static HandleTable table;
    return table;
}
}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.freeList.empty()) {
        _handleIndex = t.freeList.back();
        t.freeList.pop_back();
    } else {
        _handleIndex = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
        // push_back may have moved the buffer, so the view Resolve reads must be refreshed.
        s_slots = t.slots.data();
        s_slotCount = static_cast<uint32_t>(t.slots.size());
    }
    Slot& s = t.slots[_handleIndex];
    s.object = this;
    _handleGeneration = s.generation;
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& s = t.slots[_handleIndex];
    s.object = nullptr;
    // Generation 0 means an unset Ref, so a wrap skips to 1.
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(_handleIndex);
    --t.live;
}

size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
