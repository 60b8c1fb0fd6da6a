#include "engine/core/World.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

struct Entry {
    std::string name;
    World::Layer layer;
    void (*reset)();
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& R() {
    static Registry r;
    return r;
}

// By layer, then by name: registration order depends on the link order, which must not
// change what a reset does.
std::vector<Entry> Ordered() {
    std::lock_guard lock(R().mutex);
    std::vector<Entry> list = R().entries;
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.name < b.name;
    });
    return list;
}

}  // namespace

bool World::OnReset(std::string name, Layer layer, void (*reset)()) {
    if (!reset) throw std::invalid_argument("World::OnReset needs a reset function for " + name);
    std::lock_guard lock(R().mutex);
    for (const auto& e : R().entries)
        if (e.name == name) return true;  // a template's statics register once per instantiation
    R().entries.push_back({std::move(name), layer, reset});
    return true;
}

void World::Reset() {
    for (const auto& e : Ordered()) e.reset();
}

std::vector<std::string> World::Names() {
    std::vector<std::string> names;
    for (const auto& e : Ordered()) names.push_back(e.name);
    return names;
}

}  // namespace engine
