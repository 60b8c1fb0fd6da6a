#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Object.h"

namespace engine {

class TrackEntry;

// An event fired from a clip's timeline.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    std::string value;
};

using TrackCompleteHandler = std::function<void(TrackEntry&)>;
using TrackEventHandler = std::function<void(TrackEntry&, const SkeletonEvent&)>;

namespace detail {
// Listeners keyed by id; an owner that is destroyed drops its listener.
template <class Fn>
struct ListenerList {
    struct Item {
        int id;
        std::shared_ptr<Fn> fn;  // shared: a call holds it even if the listener is removed meanwhile
        Ref<Object> owner;
    };
    std::vector<Item> items;  // by id, ascending
    int nextId = 1;
    int dispatching = 0;  // id of the listener being called, 0 when none

    int Add(Fn fn, Object* owner) {
        int id = nextId++;
        items.push_back({id, std::make_shared<Fn>(std::move(fn)), Ref<Object>(owner)});
        return id;
    }
    void Clear() {
        items.clear();
        dispatching = 0;
    }
    bool Remove(int id) {
        auto n = items.size();
        std::erase_if(items, [id](const Item& i) { return i.id == id; });
        return items.size() != n;
    }
    // Calls the listeners there were at the start, in order, each only while it is still there;
    // listeners added by a call wait for the next one. Walks by id, so nothing is copied.
    template <class... Args>
    void Call(Args&... args) {
        const int end = nextId;
        int last = 0;
        while (true) {
            const Item* next = nullptr;
            for (const Item& i : items)
                if (i.id > last && i.id < end) {
                    next = &i;
                    break;
                }
            if (!next) break;
            last = next->id;
            if (next->owner.WasSet() && !next->owner) {
                Remove(last);
                continue;
            }
            std::shared_ptr<Fn> fn = next->fn;
            int previous = dispatching;
            dispatching = last;
            (*fn)(args...);
            dispatching = previous;
        }
    }
};
}  // namespace detail

// One clip playing (or queued) on a track of a skeleton animation.
class TrackEntry {
public:
    const std::string& AnimationName() const { return _name; }
    int TrackIndex() const { return _track; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds since the entry began on its track (negative while a queued delay runs).
    float TrackTime() const { return static_cast<float>(_trackTime); }
    void SetTrackTime(float t) { _trackTime = t; }
    // Time within the clip: wraps for loops, holds at the end otherwise.
    float AnimationTime() const;
    float Duration() const { return _clip ? _clip->duration : 0.0f; }
    float timeScale = 1;
    bool IsComplete() const { return _completed > 0; }
    // False when the skeleton has no clip of this name.
    bool HasClip() const { return _clip != nullptr; }

    int AddCompleteListener(TrackCompleteHandler fn, Object* owner = nullptr) {
        return _complete.Add(std::move(fn), owner);
    }
    bool RemoveCompleteListener(int id) { return _complete.Remove(id); }
    int AddEventListener(TrackEventHandler fn, Object* owner = nullptr) {
        return _event.Add(std::move(fn), owner);
    }
    bool RemoveEventListener(int id) { return _event.Remove(id); }
    // Called from inside a listener of this entry: removes that listener.
    void DetachCurrentListener() {
        if (_complete.dispatching) _complete.Remove(_complete.dispatching);
        if (_event.dispatching) _event.Remove(_event.dispatching);
    }

private:
    friend class SkeletonAnimation;
    // Back to a fresh entry, keeping the memory it holds.
    void Reset() {
        _track = 0;
        _loop = false;
        _clip = nullptr;
        _data.reset();
        _trackTime = 0;
        _delay = 0;
        _begun = false;
        _completed = 0;
        _quietFrom = kNoQuiet;
        _quietUntil = 0;
        timeScale = 1;
        _complete.Clear();
        _event.Clear();
    }
    std::string _name;
    int _track = 0;
    bool _loop = false;
    const SkeletonClip* _clip = nullptr;
    std::shared_ptr<const SkeletonData> _data;  // keeps _clip alive
    double _trackTime = 0;
    double _delay = 0;  // queued entries start when the previous entry's time reaches this
    bool _begun = false;
    int _completed = 0;
    // A looping clip between its moments: from a time of _quietFrom or later, nothing happens
    // until the time (plus the frame allowance) reaches _quietUntil. NaN until a pass sets it.
    static constexpr double kNoQuiet = std::numeric_limits<double>::quiet_NaN();
    double _quietFrom = kNoQuiet;
    double _quietUntil = 0;
    detail::ListenerList<TrackCompleteHandler> _complete;
    detail::ListenerList<TrackEventHandler> _event;
};

}  // namespace engine
