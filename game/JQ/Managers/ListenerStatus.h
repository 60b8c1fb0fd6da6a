#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace JQ {

// How a handler is attached to a handler list.
enum class ListenerStatus : int32_t {
    None = 0,
    Add = 1,
    Remove = 2,     // its last occurrence
    Clear = 3,      // the given handler is ignored
    RemoveAdd = 4,  // listed once, at the end
    ClearAdd = 5,   // the given handler becomes the only one
};

// Applies a change to a list of handlers compared with ==.
template <class H>
void ApplyListener(std::vector<H>& list, const H& handler, ListenerStatus status) {
    auto removeLast = [&] {
        auto it = std::find(list.rbegin(), list.rend(), handler);
        if (it != list.rend()) list.erase(std::next(it).base());
    };
    switch (status) {
        case ListenerStatus::None:
            break;
        case ListenerStatus::Add:
            list.push_back(handler);
            break;
        case ListenerStatus::Remove:
            removeLast();
            break;
        case ListenerStatus::Clear:
            list.clear();
            break;
        case ListenerStatus::RemoveAdd:
            removeLast();
            list.push_back(handler);
            break;
        case ListenerStatus::ClearAdd:
            list.clear();
            list.push_back(handler);
            break;
    }
}

}  // namespace JQ
