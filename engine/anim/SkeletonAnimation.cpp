#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Frame times are sums of floats; a moment within this of the frame's end belongs to it.
constexpr double kEps = 1e-6;
}  // namespace

float TrackEntry::AnimationTime() const {
    float d = Duration();
    if (d <= 0 || _trackTime <= 0) return 0;
    if (_loop) return static_cast<float>(std::fmod(_trackTime, static_cast<double>(d)));
    return std::min(static_cast<float>(_trackTime), d);
}

bool SkeletonAnimation::SetSkeletonData(const std::string& id) {
    auto data = SkeletonLibrary::Get(id);
    if (!data) return false;
    skeletonDataId = id;
    SetSkeletonData(data);
    return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    if (_data) skeletonDataId = _data->id;
    Initialize(false);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if ((overwrite || !_data) && !skeletonDataId.empty()) _data = SkeletonLibrary::Get(skeletonDataId);
    ClearTracks();
    if (!_data) return;
    std::string name = startingAnimation.empty() ? _data->defaultAnimation : startingAnimation;
    if (name.empty()) return;
    bool loop = startingLoop;
    if (startingAnimation.empty())
        if (const auto* clip = _data->FindClip(name)) loop = clip->loop;
    SetAnimation(0, name, loop);
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    if (track < 0) throw std::out_of_range("Track index must be 0 or more");
    if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<size_t>(track) + 1);
    return _tracks[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, const std::string& name, bool loop) {
    // Soldiers switch clips many times a second: an entry nobody holds any more (no track, no
    // caller) is made new again instead of allocating another.
    std::shared_ptr<TrackEntry> entry;
    for (auto& spare : _entryPool)
        if (spare.use_count() == 1) {
            entry = spare;
            entry->Reset();
            break;
        }
    if (!entry) {
        entry = std::make_shared<TrackEntry>();
        if (_entryPool.size() < kEntryPoolSize) _entryPool.push_back(entry);
    }
    entry->_name = name;
    entry->_track = track;
    entry->_loop = loop;
    entry->_data = _data;
    entry->_clip = _data ? _data->FindClip(name) : nullptr;
    if (!entry->_clip) {
        std::string who =
            _data ? _data->id : (skeletonDataId.empty() ? std::string("(no data)") : skeletonDataId);
        Log::Warning("[Skeleton] " + who + ": no animation \"" + name + "\"");
    }
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    auto entry = MakeEntry(track, name, loop);
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop,
                                                            float delay) {
    Track& t = TrackAt(track);
    auto entry = MakeEntry(track, name, loop);
    std::shared_ptr<TrackEntry> last = !t.queue.empty() ? t.queue.back() : t.current;
    if (!last) {
        entry->_trackTime = delay > 0 ? -static_cast<double>(delay) : 0.0;
        t.current = entry;
        return entry;
    }
    double d = delay;
    if (d <= 0) {
        double len = last->Duration();
        // A queued entry has not started: its time counts from 0.
        double lastTime = last == t.current ? last->_trackTime : 0.0;
        if (len > 0)
            d += last->_loop ? len * (1 + std::floor(lastTime / len)) : std::max(len, lastTime);
        else
            d = std::max(0.0, lastTime);
    }
    entry->_delay = d;
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(track)].current;
}

void SkeletonAnimation::ClearTracks() {
    _tracks.clear();
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < _tracks.size())
        _tracks[static_cast<size_t>(track)] = Track{};
}

bool SkeletonAnimation::Fire(int track, const std::shared_ptr<TrackEntry>& entry,
                             const SkeletonEventData& ev) {
    Ref<SkeletonAnimation> self(this);
    SkeletonEvent e{ev.name, ev.time, ev.value};
    entry->_event.Call(*entry, e);
    if (!self) return false;
    _event.Call(*entry, e);
    if (!self) return false;
    return GetCurrent(track) == entry;
}

bool SkeletonAnimation::Complete(int track, const std::shared_ptr<TrackEntry>& entry) {
    Ref<SkeletonAnimation> self(this);
    ++entry->_completed;
    entry->_complete.Call(*entry);
    if (!self) return false;
    _complete.Call(*entry);
    if (!self) return false;
    return GetCurrent(track) == entry;
}

bool SkeletonAnimation::Play(int track, const std::shared_ptr<TrackEntry>& entry, double from) {
    double to = entry->_trackTime;
    if (to + kEps < 0) return true;  // a queued delay still runs
    const SkeletonClip* clip = entry->_clip;
    if (!clip) {
        // Nothing to play: report the end once, so waiters move on.
        if (entry->_completed == 0) return Complete(track, entry);
        return true;
    }
    double d = clip->duration;
    auto inWindow = [&](double at) { return at > from + kEps && at <= to + kEps; };
    if (d <= 0) {
        if (entry->_completed > 0) return true;
        for (const auto& ev : clip->events)
            if (!Fire(track, entry, ev)) return false;
        return Complete(track, entry);
    }
    if (!entry->_loop) {
        for (const auto& ev : clip->events)
            if (inWindow(ev.time) && !Fire(track, entry, ev)) return false;
        if (entry->_completed == 0 && to + kEps >= d) return Complete(track, entry);
        return true;
    }
    // Both quotients are at least 0 here (to + kEps < 0 returned above), where truncation is the
    // floor: the same passes without a call into the maths library every frame.
    long first = from < 0 ? 0 : static_cast<long>((from + kEps) / d);
    long last = static_cast<long>((to + kEps) / d);
    for (long k = first; k <= last; ++k) {
        double base = static_cast<double>(k) * d;
        for (const auto& ev : clip->events)
            if (inWindow(base + ev.time) && !Fire(track, entry, ev)) return false;
        if (inWindow(base + d) && !Complete(track, entry)) return false;
    }
    // The first moment after `to` of the passes from `last` on. A moment only grows with its pass,
    // so a later window starting at `to` or after, and ending before it, meets none of them.
    double until = std::numeric_limits<double>::infinity();
    auto nextAfter = [&](double offset) {
        for (long k = last; k <= last + 2; ++k)
            if (double at = static_cast<double>(k) * d + offset; at > to + kEps) return std::min(until, at);
        return -std::numeric_limits<double>::infinity();  // an odd moment: no shortcut
    };
    for (const auto& ev : clip->events) until = nextAfter(ev.time);
    until = nextAfter(d);
    entry->_quietFrom = to;
    entry->_quietUntil = until;
    return true;
}

bool SkeletonAnimation::Quiet(const TrackEntry& entry, double from) {
    // From 0 on, a later start never looks at an earlier pass than `last` of the pass that set it.
    return entry._loop && from >= 0 && from >= entry._quietFrom &&
           entry._trackTime + kEps < entry._quietUntil;
}

void SkeletonAnimation::Advance(float seconds) {
    Ref<SkeletonAnimation> self(this);
    for (size_t i = 0; i < _tracks.size(); ++i) {
        int track = static_cast<int>(i);
        TrackEntry* current = _tracks[i].current.get();
        if (!current) continue;
        double from = current->_begun ? current->_trackTime : std::min(current->_trackTime, 0.0) - 1.0;
        current->_begun = true;
        current->_trackTime += static_cast<double>(seconds) * timeScale * current->timeScale;
        // Most frames of a loop pass no moment and nothing waits to take over: no call to make.
        if (_tracks[i].queue.empty() && Quiet(*current, from)) continue;
        auto entry = _tracks[i].current;
        if (!Play(track, entry, from)) {
            if (!self) return;
            continue;
        }
        // Queued entries take over when their moment comes, carrying the time left over.
        while (i < _tracks.size() && _tracks[i].current == entry && !_tracks[i].queue.empty()) {
            auto next = _tracks[i].queue.front();
            if (entry->_trackTime + kEps < next->_delay) break;
            double leftover = std::max(0.0, entry->_trackTime - next->_delay);
            _tracks[i].queue.erase(_tracks[i].queue.begin());
            _tracks[i].current = next;
            next->_trackTime = leftover;
            next->_begun = true;
            entry = next;
            if (!Play(track, next, -1.0)) break;
        }
        if (!self) return;
    }
}

void SkeletonAnimation::Awake() {
    if (!_data && !skeletonDataId.empty()) Initialize(false);
}

void SkeletonAnimation::Update() {
    Runtime* rt = GetSceneObject()->GetRuntime();
    Advance(unscaledTime ? rt->UnscaledDeltaTime() : rt->DeltaTime());
}

}  // namespace engine
