/*
 * Keeps one subscription table per signal class and delivers a fired signal from a sorted snapshot
 * of that table. FireAsync runs handlers in a plain loop while each returns a finished task; the
 * first one still pending hands the remaining items to the ContinueDelivery coroutine. The tables
 * have no lock, so subscribing and unsubscribing belong on the main thread, and a fire from
 * elsewhere is posted there.
 */
#include "JQ/Managers/Manager_Signal.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/core/Guard.h"

namespace JQ {

void Manager_Signal::SubscribeInternal(std::type_index type, Content wrapper, engine::ListenerKey token,
                                       int priority) {
    Table& table = _subscribeMap[type];
    SubscriptionId id{type, token};
    // A repeated class and key keeps the first subscription; the new handler and priority are
    // dropped.
    if (table.index.count(id)) return;
    SubscriptionItem item;
    item.priority = priority;
    // Shared so that snapshots copy a pointer, and a handler that unsubscribes itself stays alive
    // while it runs.
    item.content = std::make_shared<const Content>(std::move(wrapper));
    item.owner = token.OwnerHandle();
    size_t slot;
    if (!table.freeSlots.empty()) {
        // After slots 0 and then 2 are freed, the next entry takes 2 and the one after it takes 0.
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
        table.slots[slot].emplace(id, std::move(item));
    } else {
        slot = table.slots.size();
        table.slots.emplace_back(std::in_place, id, std::move(item));
    }
    // Without an index entry the slot can't be found again, so it stays occupied and counted.
    if (id._token.IsSet()) table.index.emplace(id, slot);
}

void Manager_Signal::UnsubscribeInternal(std::type_index type, const engine::ListenerKey& token,
                                         const std::string& typeName) {
    auto it = _subscribeMap.find(type);
    if (it == _subscribeMap.end()) return;
    Table& table = it->second;
    auto found = table.index.find(SubscriptionId{type, token});
    if (found == table.index.end()) {
        engine::Log::Error("[Signal] 取消订阅失败 " + typeName);
        return;
    }
    // Copied out first, because erasing the index entry invalidates the iterator.
    size_t slot = found->second;
    table.index.erase(found);
    // Emptied in place rather than erased from the vector, so the slot numbers indexed for other
    // keys stay valid.
    table.slots[slot].reset();
    table.freeSlots.push_back(slot);
}

size_t Manager_Signal::SubscriberCount(std::type_index type) const {
    auto it = _subscribeMap.find(type);
    if (it == _subscribeMap.end()) return 0;
    // A slot is either occupied or listed as free: 5 slots with 2 free give 3. Entries whose owner
    // is gone still count until unsubscribed.
    return it->second.slots.size() - it->second.freeSlots.size();
}

namespace {
bool Gone(const Manager_Signal::SubscriptionItem& item) {
    // An item that never had an owner is not gone and still runs.
    return item.owner.WasSet() && !item.owner;
}

std::string MessageOf(const std::exception_ptr& e) {
    return engine::ErrorMessage(e, "a signal handler");
}
}  // namespace

Manager_Signal::Manager_Signal() : _mainThread(std::this_thread::get_id()) {
    // The queue is looked up only here, so the runtime must exist before the bus for fires from
    // other threads to be delivered.
    if (engine::Runtime* rt = engine::Runtime::Current()) _mainQueue = rt->MainThreadQueue();
}

engine::Task<void> Manager_Signal::FireAsync(std::type_index type, std::shared_ptr<const Signal<>> signal) {
    if (std::this_thread::get_id() != _mainThread) {
        // The tables are the main thread's alone, so the whole fire (snapshot included) moves
        // there and runs at the start of its next frame. Without a world nothing can deliver it.
        if (!_mainQueue) {
            engine::Log::Error("[Signal] A fire from another thread has no main thread to go to");
            return engine::Task<void>::CompletedTask();
        }
        std::weak_ptr<bool> alive = _alive;
        _mainQueue->Post([this, alive, type, signal] {
            if (alive.lock()) FireAsync(type, signal).Forget();
        });
        // Already complete, so the calling thread neither waits for the handlers nor sees their
        // errors.
        return engine::Task<void>::CompletedTask();
    }
    auto it = _subscribeMap.find(type);
    if (it == _subscribeMap.end()) return engine::Task<void>::CompletedTask();
    // Snapshot in table order; later changes to the table do not touch this delivery.
    std::vector<SubscriptionItem> items;
    items.reserve(it->second.slots.size());
    for (auto& slot : it->second.slots)
        if (slot) items.push_back(slot->second);
    // Stability keeps table order among equal priorities: 0, -5, 0 runs as second, first, third.
    std::stable_sort(items.begin(), items.end(), [](const SubscriptionItem& a, const SubscriptionItem& b) {
        return a.priority < b.priority;
    });
    // Plain handlers complete at once, so the whole delivery usually runs right here.
    for (size_t i = 0; i < items.size(); ++i) {
        // Checked just before the call, since an earlier handler may have destroyed this owner.
        if (Gone(items[i])) continue;
        engine::Task<void> t = (*items[i].content)(*signal);
        if (!t.IsCompleted())
            return ContinueDelivery(std::move(items), i + 1, std::move(t), std::move(signal));
        // The wrappers turn a thrown exception into a faulted task. The first failure ends the
        // delivery, so later handlers do not run.
        if (t.IsFaulted() || t.IsCanceled()) {
            engine::Log::Error(MessageOf(t.Error()));
            return t;
        }
    }
    return engine::Task<void>::CompletedTask();
}

// Static and taking its arguments by value: the coroutine frame owns the items and the signal
// across suspensions and never touches the bus.
engine::Task<void> Manager_Signal::ContinueDelivery(std::vector<SubscriptionItem> items, size_t next,
                                                    engine::Task<void> pending,
                                                    std::shared_ptr<const Signal<>> signal) {
    for (;;) {
        try {
            co_await pending;
        } catch (...) {
            engine::Log::Error(MessageOf(std::current_exception()));
            throw;
        }
        while (next < items.size() && Gone(items[next])) ++next;
        if (next >= items.size()) co_return;
        pending = (*items[next].content)(*signal);
        ++next;
    }
}

std::string Manager_Signal::QualifiedName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc, so the buffer is released with free; on failure it is
    // null, which free accepts.
    std::free(demangled);
    // Write namespaces the way the log has always shown them: "JQ.Signal_PopupHide".
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace JQ
